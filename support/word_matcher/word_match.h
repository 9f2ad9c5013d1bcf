#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace bc::support::word_matcher {

// One occurrence of a word: where it starts in the searched text, and the word
// as the automaton spells it (under a case-ignoring comparer its case may
// differ from the text).
struct WordMatch {
  int32_t Index = 0;
  std::u16string Word;

  bool operator==(const WordMatch&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WordMatch& match);

}  // namespace bc::support::word_matcher
