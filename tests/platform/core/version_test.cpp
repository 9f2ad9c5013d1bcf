#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/version.h"

namespace bc::core {
namespace {

TEST(Version, AbsentComponentsOrderBelowPresentOnes) {
  const auto a = Version::Parse("1.2");
  const auto b = Version::Parse("1.2.0");
  const auto c = Version::Parse("1.2.0.0");
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_NE(a, b);
  EXPECT_LT(Version::Parse("1.10"), Version::Parse("2.0"));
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
  const Row rows[] = {
      {"1.2", "1.2"},         {"1.2.3", "1.2.3"},     {" 0.0.0.0 ", "0.0.0.0"}, {"2147483647.0", "2147483647.0"},
      {"1", std::nullopt},    {"1.2.3.4.5", std::nullopt}, {"1..2", std::nullopt}, {"1.-2", std::nullopt},
      {"1.+2", std::nullopt}, {"1.2a", std::nullopt}, {"", std::nullopt},      {"2147483648.0", std::nullopt},
      {"1.2.", std::nullopt},
  };
  for (const auto& row : rows) {
    const auto version = Version::TryParse(row.text);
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

}  // namespace
}  // namespace bc::core
