#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/word_matcher/aho_corasick.h"

namespace bc::support::ban_word {

using word_matcher::AhoCorasick;
using word_matcher::WordMatch;

// One pass over the denied matches of a text that no allowed match covers.
class BanWordEnumerator {
 public:
  BanWordEnumerator(word_matcher::MatchSequence denied, word_matcher::MatchSequence allowed);

  bool MoveNext();
  const WordMatch& Current() const { return current_; }

 private:
  bool Covered(const WordMatch& denied) const;

  word_matcher::MatchSequence denied_;
  word_matcher::MatchSequence allowed_;
  std::optional<word_matcher::SearchEnumerator> denied_matches_;
  std::vector<WordMatch> allowed_matches_;
  WordMatch current_;
};

class BanWordSource {
 public:
  BanWordSource(word_matcher::MatchSequence denied, word_matcher::MatchSequence allowed)
      : denied_(std::move(denied)), allowed_(std::move(allowed)) {}
  BanWordEnumerator GetEnumerator() const { return BanWordEnumerator(denied_, allowed_); }

 private:
  word_matcher::MatchSequence denied_;
  word_matcher::MatchSequence allowed_;
};

using BanWordSequence = word_matcher::LazySequence<BanWordSource>;

// Tells whether a text holds a denied word that is not part of an allowed
// word, lists those words and replaces them. Both automata compare ignoring
// case; the processor is only read after it is built.
class BanWordProcessor {
 public:
  using ReplaceFunction = std::function<std::u16string(std::u16string_view word)>;

  class Builder;

  BanWordProcessor(AhoCorasick denied_words, AhoCorasick allowed_words);

  // The one comparer both automata must use.
  static const word_matcher::CharComparerPtr& CharComparer();

  bool HasBanWord(std::u16string_view text) const;
  // Lazy; a denied match is covered when one allowed match spans it.
  BanWordSequence ExtractBanWords(std::u16string_view text) const;
  // Replaces each reported match that does not overlap an earlier replaced
  // one; a text without ban words comes back unchanged.
  std::u16string ReplaceBanWord(std::u16string_view text, const ReplaceFunction& replace) const;

  // Every word of each automaton, sorted ordinally ignoring case (stable).
  std::vector<std::u16string> DeniedWords() const;
  std::vector<std::u16string> AllowedWords() const;

  const AhoCorasick& Denied() const { return denied_words_; }
  const AhoCorasick& Allowed() const { return allowed_words_; }

 private:
  AhoCorasick denied_words_;
  AhoCorasick allowed_words_;
};

}  // namespace bc::support::ban_word
