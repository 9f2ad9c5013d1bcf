/*
 * Represents a duration as a single signed integer, so it is cheap to copy and compare. The
 * whole-unit factories go through Scaled, which checks the multiplication, while raw ticks are
 * stored as given.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace bc::core {

// A signed duration in ticks of 100 ns. Arithmetic that leaves the 64-bit
// range raises OverflowException.
class TimeSpan {
 public:
  // Each later constant builds on the one before: 10,000 ticks of 100 ns make 1 ms, and a day
  // comes to 864,000,000,000 ticks.
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare integer is not silently taken as a duration in ticks.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(std::int64_t ms) { return Scaled(ms, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(std::int64_t s) { return Scaled(s, kTicksPerSecond); }
  static TimeSpan FromMinutes(std::int64_t m) { return Scaled(m, kTicksPerMinute); }
  static TimeSpan FromHours(std::int64_t h) { return Scaled(h, kTicksPerHour); }
  // The largest count that fits is 10,675,199 days; one more overflows and throws.
  static TimeSpan FromDays(std::int64_t d) { return Scaled(d, kTicksPerDay); }
  // Fractional seconds, rounded to the nearest tick.
  static TimeSpan FromSecondsF(double seconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // A double holds every integer exactly only up to 2^53, so very long spans can lose their lowest
  // ticks here; Ticks() stays exact.
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  // Whole milliseconds, truncated toward zero.
  constexpr std::int64_t WholeMilliseconds() const { return ticks_ / kTicksPerMillisecond; }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  // Defaulting <=> also supplies ==, both working on the tick count.
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // Constant form: [-][d.]hh:mm:ss[.fffffff]
  std::string ToString() const;

 private:
  static TimeSpan Scaled(std::int64_t value, std::int64_t unit);
  std::int64_t ticks_ = 0;
};

}  // namespace bc::core
