#pragma once

#include <cstdint>

#include "platform/core/date_time.h"

namespace bc::shell::shared::ResetUtils {

// The next reset moment of a quest group, from now: period 0 daily, 8 every
// seven days, any other value weekly on that day counted from Sunday (always
// in the following week, except that 1 lands on the coming Monday); `resetTime`
// is minutes after midnight UTC.
core::DateTime GetNextResetDateTime(std::int32_t resetPeriod, std::int32_t resetTime);
// The start of the offset day holding `dateTime`, an offset day running from
// `minutes` after one midnight to `minutes` after the next.
core::DateTime GetOffsetTime(const core::DateTime& dateTime, std::int32_t minutes);
// At least `dayOffset` whole offset days have begun since that of `startTime`.
bool IsOpen(const core::DateTime& startTime, std::int32_t offsetMinutes, std::int32_t dayOffset);

}  // namespace bc::shell::shared::ResetUtils
