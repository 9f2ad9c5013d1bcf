#pragma once

#include "platform/core/date_time.h"

namespace bc::shell::shared::DateTimeExtensions {

// Midnight at the start of the same calendar date, same kind.
core::DateTime ToZeroTime(const core::DateTime& dateTime);
// That midnight plus `offsetHour` hours.
core::DateTime ToZeroTime(const core::DateTime& dateTime, int offsetHour);
// Midnight of the Sunday before the Monday-to-Sunday week holding `dateTime`
// (a Sunday belongs to the week that ends with it).
core::DateTime ToFirstOfWeek(const core::DateTime& dateTime);
// Sunday 0 ... Saturday 6.
int DayOfWeek(const core::DateTime& dateTime);

}  // namespace bc::shell::shared::DateTimeExtensions
