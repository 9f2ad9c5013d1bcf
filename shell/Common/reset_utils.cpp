/*
 * Computes reset moments and day counts for days that begin some minutes after midnight. The
 * shared method is to subtract the offset, cut to midnight, and add the offset back.
 */
#include "shell/Common/reset_utils.h"

#include "shell/Common/date_time_extensions.h"
#include "shell/Common/time_wrapper.h"

namespace bc::shell::shared::ResetUtils {

using core::DateTime;
using core::TimeSpan;

DateTime GetNextResetDateTime(std::int32_t resetPeriod, std::int32_t resetTime) {
  const DateTime now = TimeWrapper::UtcNow();
  const TimeSpan offset = TimeSpan::FromMinutes(resetTime);
  DateTime next;
  if (resetPeriod == 0) {
    // With resetTime 300 and now 03:00 on the 10th, the shifted time is 22:00 on the 9th; a day
    // later cut to midnight is the 10th, so the reset falls at 05:00 that same day.
    next = DateTimeExtensions::ToZeroTime(now - offset + TimeSpan::FromDays(1));
  } else if (resetPeriod == 8) {
    next = DateTimeExtensions::ToZeroTime(now - offset + TimeSpan::FromDays(7));
  } else {
    next = DateTimeExtensions::ToFirstOfWeek(now - offset) + TimeSpan::FromDays(resetPeriod) + TimeSpan::FromDays(7);
  }
  return next + offset;
}

DateTime GetOffsetTime(const DateTime& dateTime, std::int32_t minutes) {
  const TimeSpan offset = TimeSpan::FromMinutes(minutes);
  return DateTimeExtensions::ToZeroTime(dateTime - offset) + offset;
}

bool IsOpen(const DateTime& startTime, std::int32_t offsetMinutes, std::int32_t dayOffset) {
  const DateTime start = DateTimeExtensions::ToZeroTime(GetOffsetTime(startTime, offsetMinutes));
  const DateTime now = DateTimeExtensions::ToZeroTime(GetOffsetTime(TimeWrapper::UtcNow(), offsetMinutes));
  // Both are midnights, so the division is exact; a start in the future gives a negative count.
  const std::int64_t days = (now - start).Ticks() / TimeSpan::kTicksPerDay;
  // With offset 300, a start at 06:00 on the 1st and now 04:00 on the 3rd give the 1st and the
  // 2nd, so days is 1 and a dayOffset of 2 opens only at 05:00.
  return days >= dayOffset;
}

}  // namespace bc::shell::shared::ResetUtils
