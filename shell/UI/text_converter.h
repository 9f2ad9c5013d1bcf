#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/time_span.h"

namespace bc::shell {

// Times, currency amounts and big numbers as the client's screens show them.
// Numbers take the current language's culture.
struct TextConverter {
  // A countdown: "00:05", "03:07", "01:00:05", "02:00:05:01"; empty text when
  // nothing remains.
  static std::string ConvertRemainTimeString(core::TimeSpan span);
  // Whole minutes and seconds ("125:00"); empty text when nothing remains.
  static std::string ConvertMinute(core::TimeSpan span);
  // Total seconds rounded, halves away from zero, at least four digits
  // ("0013"); empty text when nothing remains.
  static std::string ConvertSeconds(core::TimeSpan span);
  // The amount truncated toward zero, without grouping or currency sign.
  static std::string ToCurrencyString(double number);

  // The value with a suffix per `unit` decimal digits: "1.50K", "2.00M",
  // "1.00AA"; below the first step the value in `planeFormat` (a numeric
  // format such as "N0", "#,##0" or "0"); "Max" for a negative value (and,
  // for doubles, for one that is not finite). A `unit` of 0 or less raises
  // ArgumentOutOfRangeException.
  static std::string DigitConverter(std::int32_t value, std::int32_t unit, std::string_view planeFormat);
  static std::string DigitConverter(std::int64_t value, std::int32_t unit, std::string_view planeFormat);
  static std::string DigitConverter(double value, std::int32_t unit, std::string_view planeFormat);

  // The suffix of a step of `unit` digits: "K", "M", "B", "T" for 1 to 4,
  // then letter pairs from "AA" (step 5) on; empty below step 1.
  static std::string StepSuffix(std::int32_t step);

  // The base-`n` digits of `target`, most significant first, at least two
  // ([0, 3] for 3 in base 26). A base below 2 raises ArgumentOutOfRangeException.
  static std::vector<std::int32_t> NDecimalConversion(std::int32_t target, std::int32_t n);

  // The same date and time (and kind) without its fraction of a second.
  static core::DateTime TrimMilliseconds(const core::DateTime& time);
};

}  // namespace bc::shell
