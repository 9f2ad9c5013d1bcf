#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time_span.h"

namespace bc::core {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar instant in ticks of 100 ns since 0001-01-01 00:00:00, between
// 0001-01-01 and 9999-12-31 23:59:59.9999999, that knows whether it is UTC.
// Results outside that range raise ArgumentOutOfRangeException; comparison
// looks at the ticks only.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Raises ArgumentOutOfRangeException for ticks outside the range.
  DateTime(std::int64_t ticks, DateTimeKind kind);
  // Calendar fields; an invalid date or time raises ArgumentOutOfRangeException.
  static DateTime Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue(DateTimeKind kind = DateTimeKind::Unspecified) { return DateTime(kMaxTicks, kind); }
  static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
  static DateTime FromUnixMilliseconds(std::int64_t ms);
  static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  constexpr bool IsUtc() const { return kind_ == DateTimeKind::Utc; }
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  // Milliseconds since 1970-01-01, rounded toward negative infinity.
  std::int64_t ToUnixMilliseconds() const;

  DateTime Add(TimeSpan span) const;
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // "yyyy-MM-ddTHH:mm:ss.fffffff", followed by "Z" for UTC.
  std::string ToRoundTripString() const;

  // ISO 8601 date-time with "Z" or a "+hh:mm" offset and up to seven fraction
  // digits, returned in UTC; empty for any other text or an out-of-range time.
  static std::optional<DateTime> ParseIso8601Utc(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Writes the round-trip text (test failure messages use it).
std::ostream& operator<<(std::ostream& out, const DateTime& time);

// An instant with the offset of the clock that showed it.
class DateTimeOffset {
 public:
  constexpr DateTimeOffset() = default;
  // From a UTC date-time: offset zero. Other kinds keep their clock time with the given offset.
  explicit DateTimeOffset(const DateTime& time, TimeSpan offset = TimeSpan::Zero());

  DateTime UtcDateTime() const;
  const DateTime& ClockDateTime() const { return clock_; }
  TimeSpan Offset() const { return offset_; }
  std::int64_t ToUnixTimeMilliseconds() const { return UtcDateTime().ToUnixMilliseconds(); }
  bool operator==(const DateTimeOffset& other) const { return UtcDateTime() == other.UtcDateTime(); }
  // "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm"
  std::string ToRoundTripString() const;

 private:
  DateTime clock_;
  TimeSpan offset_;
};

}  // namespace bc::core
