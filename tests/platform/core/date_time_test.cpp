/*
 * Pins down DateTime, TimeSpan, DateTimeOffset and the replaceable DeviceClock at the edges of
 * their ranges and in their text forms. Times are counted in ticks of 100 nanoseconds, 10000 to
 * the millisecond, which is why fractions have seven digits and why one tick is the smallest step
 * past a limit.
 */
#include <gtest/gtest.h>

#include "platform/core/date_time.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"

namespace bc::core {
namespace {

TEST(DateTimeTest, CalendarFieldsAndRoundTripText) {
  const auto t = DateTime::Create(2024, 3, 26, 7, 8, 9, 500, DateTimeKind::Utc);
  EXPECT_EQ(t.ToRoundTripString(), "2024-03-26T07:08:09.5000000Z");
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 3);
  EXPECT_EQ(t.Day(), 26);
  EXPECT_EQ(t.Hour(), 7);
  EXPECT_EQ(t.Millisecond(), 500);
  // Created without a kind, the value gets no "Z" at the end of its text.
  EXPECT_EQ(DateTime::Create(2024, 3, 26).ToRoundTripString(), "2024-03-26T00:00:00.0000000");
  EXPECT_EQ(DateTime::MinValue().ToRoundTripString(), "0001-01-01T00:00:00.0000000");
  EXPECT_EQ(DateTime::MaxValue(DateTimeKind::Utc).ToRoundTripString(), "9999-12-31T23:59:59.9999999Z");
  EXPECT_EQ(DateTime::UnixEpoch().ToUnixMilliseconds(), 0);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1711411200500), DateTime::Create(2024, 3, 26, 0, 0, 0, 500, DateTimeKind::Utc));
}

TEST(DateTimeTest, RejectsEveryResultOutsideTheRange) {
  EXPECT_THROW(DateTime::MaxValue().Add(TimeSpan(1)), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), ArgumentOutOfRangeException);
  // The largest span would overflow 64 bits when added, so the check must not depend on a sum that
  // may have wrapped back into range.
  EXPECT_THROW(DateTime::MaxValue().Add(TimeSpan(INT64_MAX)), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(-1, DateTimeKind::Utc), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::Create(2023, 2, 29), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::Create(10000, 1, 1), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), ArgumentOutOfRangeException);
  // Spans that do not fit throw OverflowException, whereas dates out of range throw
  // ArgumentOutOfRangeException.
  EXPECT_THROW(TimeSpan::FromDays(INT64_MAX / 2), OverflowException);
  EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), OverflowException);
}

TEST(DateTimeTest, UnixMillisecondsRoundTowardNegativeInfinity) {
  // One tick before the epoch is -0.0001 ms and must become -1, where plain integer division would
  // give 0. On the other side, 9999 ticks are 0.9999 ms and round down to 0.
  EXPECT_EQ((DateTime::UnixEpoch() - TimeSpan(1)).ToUnixMilliseconds(), -1);
  EXPECT_EQ((DateTime::UnixEpoch() + TimeSpan(9999)).ToUnixMilliseconds(), 0);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-62135596800000), DateTime::MinValue());
}

TEST(DateTimeTest, ParsesIso8601IntoUtc) {
  struct Case {
    const char* text;
    const char* expected;  // round-trip text, or nullptr when rejected
  };
  // The offset is subtracted to reach UTC: 09:00 at +09:00 becomes 00:00, and 00:00 at -01:30
  // becomes 01:30. A date without a time is refused, as is text left over after the zone.
  const Case cases[] = {
      {"2024-03-26T00:00:00Z", "2024-03-26T00:00:00.0000000Z"},
      {"2024-03-26T00:00:00.5Z", "2024-03-26T00:00:00.5000000Z"},
      {"2024-03-26T00:00:00.1234567Z", "2024-03-26T00:00:00.1234567Z"},
      {"2024-03-26T09:00:00+09:00", "2024-03-26T00:00:00.0000000Z"},
      {"2024-03-26T00:00:00.250-01:30", "2024-03-26T01:30:00.2500000Z"},
      {"2024-03-26", nullptr},
      {"2024-03-26T00:00:00Zjunk", nullptr},
      {"yesterday", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    auto parsed = DateTime::ParseIso8601Utc(c.text);
    // A rejected text holds no value, so the loop moves on before anything is dereferenced; the
    // ASSERT below guards the accepted cases in the same way.
    if (!c.expected) {
      EXPECT_FALSE(parsed.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->ToRoundTripString(), c.expected) << c.text;
  }
}

TEST(TimeSpanTest, ConstantTextForm) {
  EXPECT_EQ(TimeSpan::Zero().ToString(), "00:00:00");
  EXPECT_EQ(TimeSpan::FromMilliseconds(1500).ToString(), "00:00:01.5000000");
  EXPECT_EQ((-TimeSpan::FromHours(30)).ToString(), "-1.06:00:00");
  // The magnitude of INT64_MIN is one more than INT64_MAX, so the text cannot be made by simply
  // negating the ticks.
  EXPECT_EQ(TimeSpan(INT64_MIN).ToString(), "-10675199.02:48:05.4775808");
  EXPECT_EQ(TimeSpan::FromMilliseconds(-1999).WholeMilliseconds(), -1999);
}

TEST(DateTimeOffsetTest, KeepsTheInstantAndItsOffset) {
  const auto utc = DateTime::Create(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  const DateTimeOffset zero(utc);
  EXPECT_EQ(zero.ToRoundTripString(), "2024-01-01T00:00:00.0000000+00:00");
  EXPECT_EQ(zero.ToUnixTimeMilliseconds(), 1704067200000);
  const DateTimeOffset seoul(DateTime::Create(2024, 1, 1, 9, 0, 0), TimeSpan::FromHours(9));
  EXPECT_EQ(seoul.ToRoundTripString(), "2024-01-01T09:00:00.0000000+09:00");
  // Equality goes by the instant: 09:00 at +09:00 is midnight UTC, although the two texts differ.
  EXPECT_EQ(seoul, zero);
}

TEST(DeviceClockTest, SourceIsReplaceable) {
  const auto fixed = DateTime::Create(2030, 5, 6, 0, 0, 0, 0, DateTimeKind::Utc);
  DeviceClock::SetSource([fixed] { return fixed; });
  EXPECT_EQ(DeviceClock::UtcNow(), fixed);
  // An empty source brings the real clock back. The source outlives this test, so leaving the
  // fixed one in place would freeze the time for tests that follow.
  DeviceClock::SetSource({});
  EXPECT_TRUE(DeviceClock::UtcNow().IsUtc());
  EXPECT_GT(DeviceClock::UtcNow().Year(), 2020);
}

}  // namespace
}  // namespace bc::core
