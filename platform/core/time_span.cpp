/*
 * Implements the checked arithmetic, unit scaling and text form of a duration held as one signed
 * 64-bit tick count. Results that would leave the range throw instead of wrapping.
 */
#include "platform/core/time_span.h"

#include <cmath>
#include <fmt/format.h>

#include "platform/core/errors.h"

namespace bc::core {
namespace {
constexpr const char* kOverflow = "TimeSpan overflowed because the duration is too long.";
}

TimeSpan TimeSpan::Scaled(std::int64_t value, std::int64_t unit) {
  std::int64_t ticks = 0;
  if (__builtin_mul_overflow(value, unit, &ticks)) throw OverflowException(kOverflow);
  return TimeSpan(ticks);
}

TimeSpan TimeSpan::FromSecondsF(double seconds) {
  const double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
  // Written as a negated range test so that NaN, which fails both comparisons, throws too. The
  // limit sits just below 2^63 (about 9.223e18), which keeps the cast to int64 defined.
  if (!(ticks >= -9.2e18 && ticks <= 9.2e18)) throw OverflowException(kOverflow);
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  std::int64_t ticks = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &ticks)) throw OverflowException(kOverflow);
  return TimeSpan(ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t ticks = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &ticks)) throw OverflowException(kOverflow);
  return TimeSpan(ticks);
}

TimeSpan TimeSpan::operator-() const {
  // The minimum, -2^63, has no positive counterpart in 64 bits.
  if (ticks_ == INT64_MIN) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
  return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const {
  // Work on the magnitude in unsigned form so that the minimum value prints too.
  const bool negative = ticks_ < 0;
  // Adding 1 before negating keeps the signed step in range: the minimum becomes 2^63 - 1, and the
  // last + 1 is done unsigned.
  const std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1 : static_cast<std::uint64_t>(ticks_);
  const std::uint64_t days = magnitude / kTicksPerDay;
  const std::uint64_t rest = magnitude % kTicksPerDay;
  const std::uint64_t hours = rest / kTicksPerHour;
  // Larger units are multiples of smaller ones, so remainders can be taken from rest directly:
  // 37,230,000,000 ticks give 1 h, 2 min, 3 s.
  const std::uint64_t minutes = rest % kTicksPerHour / kTicksPerMinute;
  const std::uint64_t seconds = rest % kTicksPerMinute / kTicksPerSecond;
  const std::uint64_t fraction = rest % kTicksPerSecond;
  std::string text = negative ? "-" : "";
  if (days) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  if (fraction) text += fmt::format(".{:07}", fraction);
  return text;
}

}  // namespace bc::core
