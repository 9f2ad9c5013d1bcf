#include "shell/UI/text_converter.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "data/localisation/v_localization.h"
#include "platform/core/composite_format.h"
#include "platform/core/errors.h"
#include "shell/UI/culture_number_format.h"

namespace bc::shell {
namespace {

using core::TimeSpan;

constexpr std::string_view kMax = "Max";
constexpr std::int32_t kLetters = 26;
constexpr std::int32_t kFirstLetterStep = 5;
constexpr std::string_view kNamedSuffixes[] = {"K", "M", "B", "T"};

const CultureNumberFormat& CurrentCulture() {
  return CultureNumberFormat::For(data::VLocalization::CurrentLanguage());
}

// Two decimals with halves away from zero, as the numeric formats round.
// fmt's fixed form rounds the exact value to nearest, ties to even, so only
// an exact tie differs: at two decimals a double is one only when x·8 is an
// odd integer, and those few go through the full formatter. `x` >= 0.
std::string FixedTwo(double x) {
  const double eighths = x * 8;
  if (std::floor(eighths) == eighths && std::fmod(eighths, 2.0) != 0) return core::FormatArg(x).ToString("F2");
  return fmt::format("{:.2f}", x);
}

void ThrowIfBadUnit(std::int32_t unit) {
  if (unit <= 0) throw core::ArgumentOutOfRangeException("unit must be positive, was " + std::to_string(unit));
}

// `value` is finite and not negative; `plain` is the same value in its own
// type, for the plain format below the first step.
std::string WithSuffix(double value, const core::FormatArg& plain, std::int32_t unit, std::string_view planeFormat) {
  // The step stays a double until it is known to be at least 1 (log10 of 0
  // is minus infinity); a finite value bounds it by a few hundred.
  const double step = std::floor(std::log10(value) / unit);
  if (!(step >= 1)) return CurrentCulture().Localize(plain.ToString(planeFormat));
  const double scaled = value / std::pow(std::pow(10.0, unit), step);
  const auto whole_step = static_cast<std::int32_t>(step);
  // Letter suffixes are written in the invariant culture.
  std::string text = whole_step < kFirstLetterStep ? CurrentCulture().Localize(FixedTwo(scaled)) : FixedTwo(scaled);
  return text + TextConverter::StepSuffix(whole_step);
}

std::string TwoDigits(std::int64_t value) { return fmt::format("{:02}", value); }

}  // namespace

std::string TextConverter::ConvertRemainTimeString(TimeSpan span) {
  const std::int64_t ticks = span.Ticks();
  if (ticks <= 0) return {};
  const std::int64_t days = ticks / TimeSpan::kTicksPerDay;
  const std::int64_t hours = ticks / TimeSpan::kTicksPerHour % 24;
  const std::int64_t minutes = ticks / TimeSpan::kTicksPerMinute % 60;
  const std::int64_t seconds = ticks / TimeSpan::kTicksPerSecond % 60;
  if (ticks < TimeSpan::kTicksPerMinute) {
    return (ticks < 10 * TimeSpan::kTicksPerSecond ? "00:0" : "00:") + std::to_string(seconds);
  }
  // Each part shows once a larger one has: 1 h 0 min 5 s is "01:00:05".
  std::string text;
  const bool day_part = days >= 1;
  const bool hour_part = day_part || hours > 0;
  const bool minute_part = hour_part || minutes > 0;
  if (day_part) text += TwoDigits(days) + ":";
  if (hour_part) text += TwoDigits(hours) + ":";
  if (minute_part) text += TwoDigits(minutes) + ":";
  text += minute_part ? TwoDigits(seconds) : std::to_string(seconds);
  return text;
}

std::string TextConverter::ConvertMinute(TimeSpan span) {
  const std::int64_t ticks = span.Ticks();
  if (ticks <= 0) return {};
  const std::int64_t seconds = ticks / TimeSpan::kTicksPerSecond % 60;
  const std::string minutes = ticks < TimeSpan::kTicksPerMinute ? "00" : TwoDigits(ticks / TimeSpan::kTicksPerMinute);
  return minutes + ":" + TwoDigits(seconds);
}

std::string TextConverter::ConvertSeconds(TimeSpan span) {
  if (span.Ticks() <= 0) return {};
  return fmt::format("{:04}", std::llround(span.TotalSeconds()));
}

std::string TextConverter::ToCurrencyString(double number) {
  // + 0.0 turns the -0 of a truncated small negative amount into 0.
  return CurrentCulture().Whole(std::trunc(number) + 0.0);
}

std::string TextConverter::StepSuffix(std::int32_t step) {
  if (step < 1) return {};
  if (step < kFirstLetterStep) return std::string(kNamedSuffixes[step - 1]);
  std::string letters;
  for (std::int32_t digit : NDecimalConversion(step - kFirstLetterStep, kLetters)) {
    letters += static_cast<char>('A' + digit);
  }
  return letters;
}

std::string TextConverter::DigitConverter(std::int32_t value, std::int32_t unit, std::string_view planeFormat) {
  ThrowIfBadUnit(unit);
  if (value < 0) return std::string(kMax);
  return WithSuffix(value, core::FormatArg(value), unit, planeFormat);
}

std::string TextConverter::DigitConverter(std::int64_t value, std::int32_t unit, std::string_view planeFormat) {
  ThrowIfBadUnit(unit);
  if (value < 0) return std::string(kMax);
  return WithSuffix(static_cast<double>(value), core::FormatArg(value), unit, planeFormat);
}

std::string TextConverter::DigitConverter(double value, std::int32_t unit, std::string_view planeFormat) {
  ThrowIfBadUnit(unit);
  // Before any logarithm: a negative or non-finite value has no step to name.
  if (!(value >= 0) || !std::isfinite(value)) return std::string(kMax);
  return WithSuffix(value, core::FormatArg(value), unit, planeFormat);
}

std::vector<std::int32_t> TextConverter::NDecimalConversion(std::int32_t target, std::int32_t n) {
  if (n < 2) throw core::ArgumentOutOfRangeException("n must be at least 2, was " + std::to_string(n));
  std::vector<std::int32_t> digits;
  std::int32_t q = target;
  do {
    digits.push_back(q % n);
    q /= n;
  } while (q >= n);
  digits.push_back(q);
  return {digits.rbegin(), digits.rend()};
}

core::DateTime TextConverter::TrimMilliseconds(const core::DateTime& time) {
  return core::DateTime(time.Ticks() - time.Ticks() % TimeSpan::kTicksPerSecond, time.Kind());
}

}  // namespace bc::shell
