/*
 * Prints a match as ('word', index), with ICU converting the UTF-16 word to UTF-8 for the byte
 * stream.
 */
#include "support/word_matcher/word_match.h"

#include <unicode/unistr.h>

namespace bc::support::word_matcher {

std::ostream& operator<<(std::ostream& out, const WordMatch& match) {
  std::string word;
  icu::UnicodeString(match.Word.data(), static_cast<int32_t>(match.Word.size())).toUTF8String(word);
  return out << "('" << word << "', " << match.Index << ")";
}

}  // namespace bc::support::word_matcher
