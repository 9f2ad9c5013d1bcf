#pragma once

#include "support/ban_word/bin_utils.h"
#include "support/word_matcher/aho_corasick.h"

namespace bc::support::ban_word {

class BanWordProcessor;

// The ban-word body: the list's hash (SHA-1 of the denied automaton's bytes
// XOR SHA-1 of the allowed automaton's bytes), then the two automata, each
// behind its big-endian length.
struct BinaryConvert {
  // Views into the body it was split from.
  struct Parts {
    ByteView Hash;
    ByteView Denied;
    ByteView Allowed;
  };

  static Bytes Serialize(const BanWordProcessor& processor);
  static Bytes Serialize(const word_matcher::AhoCorasick& denied, const word_matcher::AhoCorasick& allowed);
  // A body shorter than its fields say is out of range; bytes after the
  // allowed automaton are ignored.
  static Parts Deserialize(ByteView body);
  static ByteView GetHash(ByteView body);
};

}  // namespace bc::support::ban_word
