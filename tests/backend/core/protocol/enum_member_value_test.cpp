#include "backend/core/protocol/enum_member_value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <string_view>

namespace bc::backend {
namespace {

// Every shape a marker table can have: a text, a marker without text, no
// marker at all, a second name for a value, and a text used twice.
#define SAMPLE_MARKED(X) \
  X(Plain, 0)            \
  X(Textless, 1)         \
  X(Unmarked, 2)         \
  X(First, 3)            \
  X(Alias, 3)            \
  X(Repeat, 4)
BC_NAMED_ENUM(SampleMarked, std::int8_t, SAMPLE_MARKED)
#undef SAMPLE_MARKED

#define SAMPLE_MARKED_TEXT(X) \
  X(Plain, "plain")           \
  X(Textless, std::nullopt)   \
  X(Alias, "alias")           \
  X(First, "first")           \
  X(Repeat, "plain")
BC_ENUM_MEMBER_VALUES(SampleMarked, SAMPLE_MARKED_TEXT)
#undef SAMPLE_MARKED_TEXT

TEST(EnumMemberValue, MemberToTextGoesByTheValuesName) {
  EXPECT_EQ(GetEnumMemberValue(SampleMarked::Plain), "plain");
  // Alias shares First's value, whose name is the value's text form.
  EXPECT_EQ(GetEnumMemberValue(SampleMarked::Alias), "first");
  for (const auto& [value, message] : {
           std::pair{SampleMarked::Textless, "No enum member for SampleMarked.Textless"},
           std::pair{SampleMarked::Unmarked, "No enum member for SampleMarked.Unmarked"},
           std::pair{static_cast<SampleMarked>(-7), "No enum member for SampleMarked.-7"},
       }) {
    EXPECT_THAT([&] { GetEnumMemberValue(value); }, testing::ThrowsMessage<core::Exception>(message));
  }
}

TEST(EnumMemberValue, TextToMemberTakesTheFirstExactMatchInDeclarationOrder) {
  struct Case {
    std::optional<std::string_view> text;
    SampleMarked expected;
  };
  for (const auto& [text, expected] : {
           Case{"plain", SampleMarked::Plain},  // Repeat carries it too, declared later
           Case{"alias", SampleMarked::First},  // Alias's value is First's
           Case{"first", SampleMarked::First},
           Case{std::nullopt, SampleMarked::Textless},
       }) {
    EXPECT_EQ(GetValueFromEnumMember<SampleMarked>(text), expected) << text.value_or("(none)");
  }
  // Letter case counts; an empty text is not the missing one.
  EXPECT_THAT([] { GetValueFromEnumMember<SampleMarked>("Plain"); },
              testing::ThrowsMessage<core::Exception>("No enum member 'Plain' in SampleMarked"));
  EXPECT_THAT([] { GetValueFromEnumMember<SampleMarked>(""); },
              testing::ThrowsMessage<core::Exception>("No enum member '' in SampleMarked"));
}

}  // namespace
}  // namespace bc::backend
