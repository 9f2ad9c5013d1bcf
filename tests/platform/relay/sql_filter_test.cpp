#include "platform/relay/sql_filter.h"

#include <gtest/gtest.h>

namespace bc::relay {
namespace {

struct MatchCase {
  std::string Filter;
  bool Matches;
};

// Each operator on both sides of its edge, against C0 = 5 and C1 = 0.
TEST(SqlFilterTest, OperatorsCompareAsIntegers) {
  PropertyTable lobby;
  lobby.Set(std::string("C0"), std::int32_t{5});
  lobby.Set(std::string("C1"), std::uint8_t{0});
  lobby.Set(std::string("C2"), std::string("5"));
  lobby.Set(std::string("C4"), std::int32_t{5});  // set, but not shown in the lobby
  const std::vector<std::string> shown{"C0", "C1", "C2", "C3"};
  const std::vector<MatchCase> cases{
      {"C0 = 5", true},   {"C0 = 4", false},  {"C0 <> 5", false}, {"C0 != 4", true},  {"C0 < 5", false},
      {"C0 < 6", true},   {"C0 <= 5", true},  {"C0 <= 4", false}, {"C0 > 5", false},  {"C0 > 4", true},
      {"C0 >= 5", true},  {"C0 >= 6", false}, {"C0>-1", true},    {"C1 = 0", true},   {"C0 = 5 AND C1 = 1", false},
      {"C3 = 0", false},  // a column the room does not set
      {"C4 = 5", false},  // a column the room does not show
      {"C2 = 5", false},  // text is no integer
      {"", true},
  };
  for (const MatchCase& c : cases) {
    const auto filter = SqlFilter::Parse(c.Filter);
    ASSERT_TRUE(filter.has_value()) << c.Filter;
    EXPECT_EQ(filter->Matches(lobby, shown), c.Matches) << c.Filter;
  }
}

TEST(SqlFilterTest, LengthCapIsInclusive) {
  std::string filter = "C0 = 1";
  filter.resize(SqlFilter::kMaxLength, ' ');
  EXPECT_TRUE(SqlFilter::Parse(filter).has_value());
  filter.push_back(' ');
  EXPECT_FALSE(SqlFilter::Parse(filter).has_value());
}

}  // namespace
}  // namespace bc::relay
