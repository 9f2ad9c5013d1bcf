/*
 * Represents points in time as a count of 100-nanosecond ticks from the start of year 1, and uses
 * the date library to turn them into calendar fields and text. Factories compute a tick count and
 * pass it to the constructor, which refuses values out of range. Accessors and formatting go the
 * other way through Split. DateTimeOffset adds a clock time's distance from UTC on top of this.
 */
#include "platform/core/date_time.h"

// The date library's parser trips a false maybe-uninitialized warning in GCC 12;
// clang has no such warning and rejects its name.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <date/date.h>
#include <fmt/format.h>

#include <ostream>
#include <sstream>

#include "platform/core/errors.h"

namespace bc::core {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr const char* kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";

// Our tick 0 on the date library's system clock.
date::sys_time<TickDuration> TickZero() { return date::sys_days{date::year{1} / 1 / 1}; }

date::sys_time<TickDuration> ToSys(std::int64_t ticks) { return TickZero() + TickDuration(ticks); }

void CheckTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::kMaxTicks) {
    throw ArgumentOutOfRangeException("TickDuration must be between DateTime.MinValue.TickDuration and DateTime.MaxValue.TickDuration. (Parameter 'ticks')");
  }
}

struct Fields {
  date::year_month_day ymd;
  date::hh_mm_ss<TickDuration> time;
};

// The library counts from 1970, so earlier instants are negative and need floor, not truncation.
// 18:00 on 31 December 1969 is -0.25 days: floor gives day -1 and leaves 18 hours, where
// truncation would give day 0 and a negative time.
Fields Split(std::int64_t ticks) {
  const auto sys = ToSys(ticks);
  const auto day = date::floor<date::days>(sys);
  return {date::year_month_day{day}, date::hh_mm_ss<TickDuration>{sys - day}};
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime DateTime::Create(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind) {
  const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                 date::day{static_cast<unsigned>(day)}};
  // ok() checks the day against the month's length and leap years, so 29 February 2023 is refused.
  if (year < 1 || year > 9999 || !ymd.ok()) {
    throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  }
  const auto sys = date::sys_days{ymd} + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                   std::chrono::seconds(second) + std::chrono::milliseconds(millisecond);
  return DateTime((std::chrono::time_point_cast<TickDuration>(sys) - TickZero()).count(), kind);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms) {
  // Checked against the range before multiplying, so no 64-bit overflow.
  constexpr std::int64_t kMinMs = -kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
  // Truncation drops any part of a millisecond at the top, so the largest accepted value still
  // converts to a tick count within kMaxTicks.
  constexpr std::int64_t kMaxMs = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
  if (ms < kMinMs || ms > kMaxMs) {
    throw ArgumentOutOfRangeException(fmt::format(
        "Valid values are between {} and {}, inclusive. (Parameter 'milliseconds')", kMinMs, kMaxMs));
  }
  return DateTime(kUnixEpochTicks + ms * TimeSpan::kTicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
  const auto since = std::chrono::duration_cast<TickDuration>(time.time_since_epoch()).count();
  std::int64_t ticks = 0;
  // The addition is checked because signed overflow is undefined. A sum that fits 64 bits but lies
  // outside the DateTime range is refused by the constructor.
  if (__builtin_add_overflow(since, kUnixEpochTicks, &ticks)) throw ArgumentOutOfRangeException(kUnrepresentable);
  return DateTime(ticks, DateTimeKind::Utc);
}

// Each of these accessors splits the ticks anew; code that needs several fields can call Split
// once, as ToRoundTripString does.
int DateTime::Year() const { return static_cast<int>(Split(ticks_).ymd.year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Split(ticks_).ymd.month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Split(ticks_).ymd.day())); }
int DateTime::Hour() const { return static_cast<int>(Split(ticks_).time.hours().count()); }
int DateTime::Minute() const { return static_cast<int>(Split(ticks_).time.minutes().count()); }
int DateTime::Second() const { return static_cast<int>(Split(ticks_).time.seconds().count()); }
int DateTime::Millisecond() const {
  return static_cast<int>(Split(ticks_).time.subseconds().count() / TimeSpan::kTicksPerMillisecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  const std::int64_t since = ticks_ - kUnixEpochTicks;
  std::int64_t ms = since / TimeSpan::kTicksPerMillisecond;
  // Division truncates toward zero, so times before 1970 need a step down to round to the earlier
  // millisecond: one tick before the epoch gives 0 with remainder -1, hence -1.
  if (since % TimeSpan::kTicksPerMillisecond < 0) --ms;
  return ms;
}

DateTime DateTime::Add(TimeSpan span) const {
  std::int64_t ticks = 0;
  // The span may be negative, so both ends are tested. Testing here, before the constructor does,
  // gives the message about adding and subtracting.
  if (__builtin_add_overflow(ticks_, span.Ticks(), &ticks) || ticks < 0 || ticks > kMaxTicks) {
    throw ArgumentOutOfRangeException(kUnrepresentable);
  }
  return DateTime(ticks, kind_);
}

std::string DateTime::ToRoundTripString() const {
  const auto f = Split(ticks_);
  // Seven fraction digits hold every tick, so no precision is lost. Only UTC times get a suffix;
  // the other kinds end at the fraction.
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", static_cast<int>(f.ymd.year()),
                                 static_cast<unsigned>(f.ymd.month()), static_cast<unsigned>(f.ymd.day()),
                                 f.time.hours().count(), f.time.minutes().count(), f.time.seconds().count(),
                                 f.time.subseconds().count());
  if (kind_ == DateTimeKind::Utc) text += 'Z';
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601Utc(std::string_view text) {
  // Tries a literal Z first, then a numeric offset, which the parser subtracts: 03:00+02:00
  // becomes 01:00 UTC. Text with neither matches no format and gives nullopt. Each try needs a new
  // stream, because a failed one has consumed input and keeps its error state.
  for (const char* format : {"%FT%TZ", "%FT%T%Ez"}) {
    std::istringstream in{std::string(text)};
    date::sys_time<TickDuration> parsed;
    in >> date::parse(format, parsed);
    if (in.fail()) continue;
    // Nothing may follow the time.
    if (in.peek() != std::char_traits<char>::eof()) continue;
    const std::int64_t ticks = (parsed - TickZero()).count();
    // An offset can push a valid date out of range, such as the first hour of year 1 at +01:00.
    // Returning here keeps the constructor from throwing.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
  }
  return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, const DateTime& time) { return out << time.ToRoundTripString(); }

// A UTC time takes a zero offset, whatever offset was passed. Other kinds become Unspecified and
// are read as the clock time at that offset.
DateTimeOffset::DateTimeOffset(const DateTime& time, TimeSpan offset)
    : clock_(time.IsUtc() ? time : time.WithKind(DateTimeKind::Unspecified)), offset_(time.IsUtc() ? TimeSpan() : offset) {
  UtcDateTime();  // rejects an offset that leaves the range
}

// The clock runs ahead of UTC by the offset, so 12:00 at +02:00 is 10:00 UTC.
DateTime DateTimeOffset::UtcDateTime() const { return (clock_ - offset_).WithKind(DateTimeKind::Utc); }

std::string DateTimeOffset::ToRoundTripString() const {
  // Dropping the UTC kind keeps the Z out, so that the numeric offset is the only suffix; a UTC
  // time ends in +00:00.
  std::string text = clock_.WithKind(DateTimeKind::Unspecified).ToRoundTripString();
  const std::int64_t minutes = offset_.Ticks() / TimeSpan::kTicksPerMinute;
  // The sign is split off first so that hours and minutes both come out positive: -330 minutes
  // prints as -05:30.
  const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
  text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}

}  // namespace bc::core
