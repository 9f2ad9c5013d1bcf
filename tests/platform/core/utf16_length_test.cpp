#include "platform/core/utf16_length.h"

#include <gtest/gtest.h>

#include <string>

namespace bc::core {
namespace {

TEST(Utf16Length, CountsCodeUnitsAndOneReplacementPerIllFormedSequence) {
  const struct {
    std::string text;
    std::size_t units;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xC3\xA9", 1},              // é: two bytes, one unit
      {"\xE2\x82\xAC", 1},          // €: three bytes, one unit
      {"\xF0\x9F\x98\x80", 2},      // an emoji: a surrogate pair
      {"a\xFF" "b", 3},             // a byte that never starts a character
      {"a\x80\x80" "b", 4},         // stray continuation bytes count one each
      {"\xE2\x82", 1},              // a cut three-byte character
      {"\xED\xA0\x80", 3},          // an encoded surrogate is ill-formed
      // Long ASCII runs before, between and after other sequences.
      {std::string(17, 'a') + "\xC3\xA9" + std::string(9, 'b'), 27},
      {std::string(8, 'a') + "\x80" + std::string(8, 'b') + "\xF0\x9F\x98\x80", 19},
      {std::string(15, 'a') + "\xE2\x82", 16},
      {std::string(64, 'a'), 64},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

}  // namespace
}  // namespace bc::core
