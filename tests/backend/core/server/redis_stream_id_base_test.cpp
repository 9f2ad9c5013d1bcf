#include "backend/core/server/redis_stream_id_base.h"

#include <gtest/gtest.h>

#include <vector>

namespace bc::backend {
namespace {

TEST(RedisStreamIdBase, OrdersByMillisecondThenSequence) {
  const std::vector<RedisStreamIdBase> ascending{RedisStreamIdBase::Epoch, {5, 2}, {5, 3}, {6, 0}};
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      const auto& a = ascending[i];
      const auto& b = ascending[j];
      SCOPED_TRACE(a.ToString() + " vs " + b.ToString());
      EXPECT_EQ(a < b, i < j);
      EXPECT_EQ(a > b, i > j);
      EXPECT_EQ(a <= b, i <= j);
      EXPECT_EQ(a >= b, i >= j);
      EXPECT_EQ(a == b, i == j);
      EXPECT_EQ(a != b, i != j);
    }
  }
}

TEST(RedisStreamIdBase, TextAndParts) {
  const RedisStreamIdBase id{17, 7};
  EXPECT_EQ(id.ToString(), "17-7");
  EXPECT_EQ(RedisStreamIdBase::Epoch.ToString(), "0-0");
  const auto [millis, seq] = id;
  EXPECT_EQ(millis, 17);
  EXPECT_EQ(seq, 7);
}

TEST(RedisStreamIdBase, LocalTimeIsTheEpochPlusTheMilliseconds) {
  const RedisStreamIdBase id{86'400'000 + 1'500, 0};  // one day and 1.5 s after the epoch
  const std::time_t expected_seconds = 86'401;
  std::tm expected{};
  localtime_r(&expected_seconds, &expected);
  const auto local = id.LocalTime();
  EXPECT_EQ(local.tm_year, expected.tm_year);
  EXPECT_EQ(local.tm_yday, expected.tm_yday);
  EXPECT_EQ(local.tm_hour, expected.tm_hour);
  EXPECT_EQ(local.tm_sec, expected.tm_sec);
}

}  // namespace
}  // namespace bc::backend
