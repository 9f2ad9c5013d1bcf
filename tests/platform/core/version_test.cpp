/*
 * Pins down how version numbers are parsed, ordered, printed and carried in JSON, and how
 * RecordText joins named members into one line. A component that was not given stays distinct from
 * a zero one, and the ordering, printing and map-key checks all rest on that. TryParse answers bad
 * text with an empty optional, while Parse throws.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/record_text.h"
#include "platform/core/version.h"

namespace bc::core {
namespace {

TEST(Version, AbsentComponentsOrderBelowPresentOnes) {
  const auto a = Version::Parse("1.2");
  const auto b = Version::Parse("1.2.0");
  const auto c = Version::Parse("1.2.0.0");
  // An absent component reads as -1, as Revision() shows further down, so "1.2" sorts just before
  // "1.2.0".
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_NE(a, b);
  EXPECT_LT(Version::Parse("1.10"), Version::Parse("2.0"));
  // Components compare as numbers: 2 is below 10, although as text "1.2.9" would sort after
  // "1.10".
  EXPECT_LT(Version::Parse("1.2.9"), Version::Parse("1.10"));
  // Three different keys of one map.
  std::map<Version, int> keys{{a, 1}, {b, 2}, {c, 3}};
  EXPECT_EQ(keys.size(), 3u);
}

TEST(Version, ParsesTwoToFourComponentsAndPrintsWhatItHas) {
  struct Row {
    const char* text;
    std::optional<std::string> printed;
  };
  // An empty second field means the text must be refused. 2147483647 is the largest 32-bit int and
  // passes; one more overflows and fails.
  const Row rows[] = {
      {"1.2", "1.2"},         {"1.2.3", "1.2.3"},     {" 0.0.0.0 ", "0.0.0.0"}, {"2147483647.0", "2147483647.0"},
      {"1", std::nullopt},    {"1.2.3.4.5", std::nullopt}, {"1..2", std::nullopt}, {"1.-2", std::nullopt},
      {"1.+2", std::nullopt}, {"1.2a", std::nullopt}, {"", std::nullopt},      {"2147483648.0", std::nullopt},
      {"1.2.", std::nullopt},
  };
  for (const auto& row : rows) {
    const auto version = Version::TryParse(row.text);
    // Stops the test on a mismatch, so the dereference of row.printed below cannot hit an empty
    // optional.
    ASSERT_EQ(version.has_value(), row.printed.has_value()) << row.text;
    if (version) {
      EXPECT_EQ(version->ToString(), *row.printed) << row.text;
    }
  }
  EXPECT_THROW(Version::Parse("x"), FormatException);
  EXPECT_THROW(Version(1, -1), ArgumentOutOfRangeException);
  EXPECT_EQ(Version(1, 2, 3).Revision(), -1);
}

TEST(Version, TravelsInJsonAsItsText) {
  const Json json = Version(1, 2, 0);
  EXPECT_EQ(json.dump(), "\"1.2.0\"");
  EXPECT_EQ(json.get<Version>(), Version(1, 2, 0));
  EXPECT_THROW(Json(12).get<Version>(), FormatException);
}

enum class Shade { Light = 1, Dark = 2 };
#define SHADE_MEMBERS(X) X(Pale, 1) X(Deep, 2)
BC_NAMED_ENUM(NamedShade, int, SHADE_MEMBERS)
#undef SHADE_MEMBERS

struct Inner {
  std::string ToString() const { return RecordText("Inner").Finish(); }
};

TEST(RecordText, JoinsMembersInTheirDefaultTextForms) {
  const std::optional<std::string> none;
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
  // An empty optional leaves nothing after its equals sign. 7 matches no NamedShade member and
  // Shade has no name table, so both fall back to their numbers.
  EXPECT_EQ(text,
            "Sample { Count = 12, Flag = True, Off = False, Name = x y, None = , Named = Deep, Unnamed = 7, "
            "Plain = 2, Map = [a = 1, b = 2], Nested = Inner { }, Ratio = 0.5 }");
}

}  // namespace
}  // namespace bc::core
