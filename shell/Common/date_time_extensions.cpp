/*
 * Works on whole ticks: the remainder within a day is the time of day, and the count of whole days
 * gives the weekday.
 */
#include "shell/Common/date_time_extensions.h"

namespace bc::shell::shared::DateTimeExtensions {

core::DateTime ToZeroTime(const core::DateTime& dateTime) {
  const std::int64_t ticks = dateTime.Ticks();
  return core::DateTime(ticks - ticks % core::TimeSpan::kTicksPerDay, dateTime.Kind());
}

core::DateTime ToZeroTime(const core::DateTime& dateTime, int offsetHour) {
  return ToZeroTime(dateTime) + core::TimeSpan::FromHours(offsetHour);
}

int DayOfWeek(const core::DateTime& dateTime) {
  // Day 0 of the calendar, 0001-01-01, was a Monday.
  return static_cast<int>((dateTime.Ticks() / core::TimeSpan::kTicksPerDay + 1) % 7);
}

core::DateTime ToFirstOfWeek(const core::DateTime& dateTime) {
  // A Wednesday (3) goes back three days to Sunday, while a Sunday (0) goes back seven.
  const int day = DayOfWeek(dateTime);
  return ToZeroTime(dateTime) - core::TimeSpan::FromDays(day == 0 ? 7 : day);
}

}  // namespace bc::shell::shared::DateTimeExtensions
