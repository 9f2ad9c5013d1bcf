/*
 * Builds one record text from members of many kinds and compares it with the full expected line,
 * so the separators and the form of each kind are checked together.
 */
#include "platform/core/record_text.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace bc::core {
namespace record_text_test {
// Outside the unnamed namespace: its name table would be unused there.
#define SHADE_MEMBERS(X) X(Pale, 1) X(Deep, 2)
// Gives the enum a table of names, so Deep prints as "Deep", while 7, which is not in the list,
// falls back to its number.
BC_NAMED_ENUM(NamedShade, int, SHADE_MEMBERS)
#undef SHADE_MEMBERS
}  // namespace record_text_test

namespace {

using record_text_test::NamedShade;
// A plain enum has no names to look up, so Dark prints as 2.
enum class Shade { Light = 1, Dark = 2 };

// Nested values print through their own ToString; with no members the result is "Inner { }", with
// a single space between the braces.
struct Inner {
  std::string ToString() const { return RecordText("Inner").Finish(); }
};

TEST(RecordText, JoinsMembersInTheirDefaultTextForms) {
  const std::optional<std::string> none;
  // The map iterates in key order, which keeps the expected text fixed.
  const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
  const auto text = RecordText("Sample")
                        .Member("Count", 12)
                        .Member("Flag", true)
                        .Member("Off", false)
                        .Member("Name", std::string("x y"))
                        .Member("None", none)
                        .Member("Named", NamedShade::Deep)
                        .Member("Unnamed", static_cast<NamedShade>(7))
                        .Member("Plain", Shade::Dark)
                        .Member("Map", map)
                        .Member("Nested", Inner{})
                        .Member("Ratio", 0.5)
                        .Finish();
  EXPECT_EQ(text,
            "Sample { Count = 12, Flag = True, Off = False, Name = x y, None = , Named = Deep, Unnamed = 7, "
            "Plain = 2, Map = [a = 1, b = 2], Nested = Inner { }, Ratio = 0.5 }");
}

}  // namespace
}  // namespace bc::core
