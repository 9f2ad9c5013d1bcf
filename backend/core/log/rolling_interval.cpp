/*
 * Maps a timestamp to the log file it belongs to: the time is made local, floored to a whole
 * number of intervals counted from a local base, and that start is formatted into the name.
 * Because the name comes from the start and not from the timestamp, times in one interval share a
 * file name.
 */
#include "backend/core/log/rolling_interval.h"

#include "platform/core/errors.h"
#include "support/time/time_zones.h"

namespace bc::backend {
namespace {

core::DateTime ToLocal(const core::DateTime& time) {
  if (time.Kind() == core::DateTimeKind::Local) return time;
  return support::time::ToLocalFromUtc(time);
}

}  // namespace

RollingInterval::RollingInterval(core::TimeSpan interval, std::string_view dateTimeFormat)
    : interval_(interval), format_(dateTimeFormat) {
  // The pattern is already parsed in the initializer list, so a bad one throws first. GetFileTime
  // divides by this interval and relies on it not being zero.
  if (interval.Ticks() <= 0) throw core::ArgumentOutOfRangeException("The rolling interval must be positive.");
}

const RollingInterval& RollingInterval::Hour() {
  static const RollingInterval hour(core::TimeSpan::FromHours(1), "yyyyMMdd_HH");
  return hour;
}

const RollingInterval& RollingInterval::Day() {
  static const RollingInterval day(core::TimeSpan::FromDays(1), "yyyyMMdd");
  return day;
}

core::DateTime RollingInterval::Base() { return support::time::ToLocalFromUtc(core::DateTime::UnixEpoch()); }

core::DateTime RollingInterval::GetFileTime(const core::DateTime& timestamp) const {
  const core::DateTime base = Base();
  const std::int64_t since = (ToLocal(timestamp) - base).Ticks();
  // The remainder takes the sign of the dividend: with hourly files, 30 minutes before the base
  // gives -30, corrected to 30, so the start is 60 minutes before the base.
  std::int64_t offset = since % interval_.Ticks();
  if (offset < 0) offset += interval_.Ticks();  // times before the base fall to the start of their interval too
  return (base + core::TimeSpan::FromTicks(since - offset)).WithKind(core::DateTimeKind::Local);
}

std::string RollingInterval::MakeFileName(const core::DateTime& timestamp, std::string_view prefix,
                                          std::string_view suffix) const {
  std::string name(prefix);
  name.append(format_.Format(GetFileTime(timestamp))).append(suffix);
  return name;
}

}  // namespace bc::backend
