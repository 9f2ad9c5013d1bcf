#pragma once

#include <memory>
#include <optional>

#include "platform/async/task.h"
#include "support/ban_word/bin_utils.h"
#include "support/word_matcher/aho_corasick.h"

namespace bc::support::ban_word {

// The two automata a loader gives; either may be absent. Tasks hand their
// results out by copy, so loaders give a shared pair.
struct WordPair {
  std::optional<word_matcher::AhoCorasick> Denied;
  std::optional<word_matcher::AhoCorasick> Allowed;
};

class WordLoader {
 public:
  virtual ~WordLoader() = default;
  virtual async::Task<std::shared_ptr<WordPair>> LoadAsync() = 0;
};

// Splits a ban-word body and loads both automata; an automaton of length 0
// gives none. Every failure of the body or of an automaton raises.
WordPair LoadWordPair(ByteView body);

// Both automata must compare through the one shared case-ignoring comparer.
void RequireBanWordComparer(const word_matcher::AhoCorasick& automaton);

// Loads a body given by the caller.
class CustomWordLoader final : public WordLoader {
 public:
  explicit CustomWordLoader(Bytes body) : body_(std::move(body)) {}
  async::Task<std::shared_ptr<WordPair>> LoadAsync() override;

 private:
  Bytes body_;
};

}  // namespace bc::support::ban_word
