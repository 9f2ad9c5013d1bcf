/*
 * Checks how a timestamp is mapped to the start of its rolling interval and from there to a log
 * file name. Intervals are counted from the Unix epoch expressed in local time, so the zone offset
 * decides where a day or an hour begins. The local zone is shared state, and each test sets the
 * one it needs before it computes anything.
 */
#include "backend/core/log/rolling_interval.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.h"
#include "support/time/time_zones.h"

namespace bc::backend {
namespace {

using core::DateTime;
using core::DateTimeKind;
using core::TimeSpan;

DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::Create(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// The time is moved to the local zone, cut down to the start of its interval and then formatted.
// At UTC+9, 05:20 UTC is 14:20 local and gives _14.
TEST(RollingInterval, FileNamesFollowTheLocalIntervalStart) {
  struct Case {
    TimeSpan offset;
    const RollingInterval* interval;
    DateTime utc;
    std::string name;
  };
  const TimeSpan utc0 = TimeSpan::Zero();
  const TimeSpan utc9 = TimeSpan::FromHours(9);
  const TimeSpan india = TimeSpan::FromHours(5) + TimeSpan::FromMinutes(30);
  const Case cases[] = {
      {utc0, &RollingInterval::Hour(), Utc(2026, 12, 18, 14, 20), "app_20261218_14.log"},
      {utc9, &RollingInterval::Hour(), Utc(2026, 12, 18, 5, 20), "app_20261218_14.log"},
      {utc0, &RollingInterval::Hour(), Utc(2026, 12, 18, 10, 59, 59, 999), "app_20261218_10.log"},
      {utc0, &RollingInterval::Hour(), Utc(2026, 12, 18, 11), "app_20261218_11.log"},
      {utc0, &RollingInterval::Day(), Utc(2026, 12, 18, 23, 59), "app_20261218.log"},
      // Under UTC+9 the local day of the files starts at 09:00.
      {utc9, &RollingInterval::Day(), Utc(2026, 12, 18, 23, 59), "app_20261218.log"},
      {utc9, &RollingInterval::Day(), Utc(2026, 12, 19, 0), "app_20261219.log"},
      // Half-hour zones start their hourly files on the half hour.
      {india, &RollingInterval::Hour(), Utc(2026, 12, 18, 8, 50), "app_20261218_13.log"},
      // Before the epoch a time still falls to the start of its interval.
      {utc0, &RollingInterval::Hour(), Utc(1969, 12, 31, 23, 30), "app_19691231_23.log"},
  };
  for (const Case& c : cases) {
    support::time::SetLocalZone(c.offset);
    EXPECT_EQ(c.interval->MakeFileName(c.utc, "app_", ".log"), c.name) << c.utc << " at +" << c.offset.TotalSeconds();
  }
}

TEST(RollingInterval, BaseAndFileTimeAreLocal) {
  support::time::SetLocalZone(TimeSpan::FromHours(9));
  // The base is midnight UTC of 1970-01-01 as a local clock shows it, hence 09:00 at UTC+9.
  EXPECT_EQ(RollingInterval::Base(), DateTime::Create(1970, 1, 1, 9, 0, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(RollingInterval::Base().Kind(), DateTimeKind::Local);
  // 03:00 UTC is 12:00 local, and the last daily start before that is 09:00 on the same date.
  const DateTime start = RollingInterval::Day().GetFileTime(Utc(2026, 12, 18, 3));
  EXPECT_EQ(start, DateTime::Create(2026, 12, 18, 9, 0, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(start.Kind(), DateTimeKind::Local);
  // A local timestamp is taken as it is.
  EXPECT_EQ(RollingInterval::Hour().GetFileTime(DateTime::Create(2026, 12, 18, 3, 45, 0, 0, DateTimeKind::Local)),
            DateTime::Create(2026, 12, 18, 3, 0, 0, 0, DateTimeKind::Local));
}

TEST(RollingInterval, CustomIntervalsAndPatterns) {
  support::time::SetLocalZone(TimeSpan::Zero());
  // Quarter hours start at 14:30 and 14:45, so 14:44:59.999 still belongs to 14:30. The quoted T
  // is copied as a literal.
  const RollingInterval quarter(TimeSpan::FromMinutes(15), "yyyy-MM-dd'T'HH.mm.ss.fff");
  EXPECT_EQ(quarter.MakeFileName(Utc(2026, 12, 18, 14, 44, 59, 999), "", ""), "2026-12-18T14.30.00.000");
  EXPECT_EQ(quarter.DateTimeFormat(), "yyyy-MM-dd'T'HH.mm.ss.fff");

  const DateTime fine = Utc(2026, 12, 18, 14, 5, 7) + TimeSpan::FromTicks(1'234'567);
  // The number of f letters sets how many digits of the fraction are printed, up to the seven that
  // a tick can express.
  EXPECT_EQ(DateTimePattern("ss.f|ss.fff|fffffff").Format(fine), "07.1|07.123|1234567");

  // A zero length has no interval starts to cut down to, so it is refused when the interval is
  // constructed.
  EXPECT_THROW(RollingInterval(TimeSpan::Zero(), "yyyy"), core::ArgumentOutOfRangeException);
  // Patterns are checked on construction as well: unsupported letter runs, too many fraction
  // digits and a quote left open all fail here, before a file name is ever made.
  for (const char* pattern : {"yyyyMMM", "yy", "HH:mm tt", "fffffffff", "'open"}) {
    EXPECT_THROW(RollingInterval(TimeSpan::FromHours(1), pattern), core::FormatException) << pattern;
  }
}

}  // namespace
}  // namespace bc::backend
