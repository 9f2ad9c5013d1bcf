/*
 * Checks the conversion from UTC to Korean time and to a local zone that can be set at run time.
 * The zone is shared state behind the free functions: SetLocalZone replaces it, and later
 * ToLocalFromUtc calls use it.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/core/errors.h"
#include "support/time/time_zones.h"

namespace bc::support::time {
namespace {

using core::DateTime;
using core::DateTimeKind;
using core::TimeSpan;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0) {
  return DateTime::Create(y, mo, d, h, mi, 0, 0, DateTimeKind::Utc);
}

TEST(TimeZoneTest, KoreaIsNineHoursAhead) {
  // The text has no "Z" or offset, so the Korean value is not marked as UTC.
  EXPECT_EQ(ToKstFromUtc(Utc(2024, 1, 1)).ToRoundTripString(), "2024-01-01T09:00:00.0000000");
  EXPECT_EQ(ToLocalFromUtc(Utc(2024, 1, 1)).Kind(), DateTimeKind::Local);
}

TEST(TimeZoneTest, LocalZoneCanBeSetByNameOrOffset) {
  struct Case {
    std::variant<std::string, TimeSpan> zone;
    DateTime utc;
    std::string local;
  };
  // Negative offsets may include minutes and cross a date: 02:00 less 3:30 is 22:30 on the day
  // before, here also in the previous year.
  const Case cases[] = {
      {TimeSpan::FromHours(9), Utc(2026, 12, 18, 5, 20), "2026-12-18T14:20:00.0000000"},
      {-(TimeSpan::FromHours(3) + TimeSpan::FromMinutes(30)), Utc(2026, 1, 1, 2), "2025-12-31T22:30:00.0000000"},
      {std::string("Asia/Seoul"), Utc(2026, 7, 1), "2026-07-01T09:00:00.0000000"},
      // The zone's own rules apply: summer time in July, not in January.
      {std::string("America/New_York"), Utc(2026, 1, 15, 12), "2026-01-15T07:00:00.0000000"},
      {std::string("America/New_York"), Utc(2026, 7, 15, 12), "2026-07-15T08:00:00.0000000"},
  };
  for (const Case& c : cases) {
    // The visitor picks the SetLocalZone overload from the type held, a name or an offset.
    std::visit([](const auto& zone) { SetLocalZone(zone); }, c.zone);
    const DateTime local = ToLocalFromUtc(c.utc);
    EXPECT_EQ(local.ToRoundTripString(), c.local) << c.utc;
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  }
}

TEST(TimeZoneTest, UnknownNameKeepsTheZoneAndResetReturnsToTheDevice) {
  const DateTime utc = Utc(2026, 3, 1, 12);
  const DateTime device = ToLocalFromUtc(utc);
  SetLocalZone(TimeSpan::FromHours(9));
  try {
    SetLocalZone("Nowhere/Atlantis");
    ADD_FAILURE() << "an unknown zone was accepted";
  } catch (const core::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Unknown time zone 'Nowhere/Atlantis'.");
  }
  // 12:00 UTC read as 21 shows that the nine-hour zone survived the rejected name.
  EXPECT_EQ(ToLocalFromUtc(utc).Hour(), 21);
  ResetLocalZone();
  EXPECT_EQ(ToLocalFromUtc(utc), device);
}

}  // namespace
}  // namespace bc::support::time
