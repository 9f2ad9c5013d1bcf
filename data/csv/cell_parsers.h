#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/csv/date_time.h"

namespace bc::data::csv {

// Cell conversions. None of them depends on the process locale: two devices
// read the same text to the same bits.

// Digits with an optional leading sign and "," group separators after the
// first digit; no blanks, no decimal point. None on bad text or overflow.
std::optional<std::int32_t> ParseInt32Cell(std::string_view text);
std::optional<std::int64_t> ParseInt64Cell(std::string_view text);

// Digits with an optional leading sign, "," group separators before the
// decimal point and one "." decimal point; no exponent, no blanks. The
// nearest float32 to the decimal value; none on bad text or overflow.
std::optional<float> ParseSingleCell(std::string_view text);

// Standard parses of array elements: optional sign and digits for integers
// (within the type's range), "True"/"False" in any letter case for booleans,
// decimal or exponent notation for doubles.
template <typename T>
std::optional<T> ParseIntegerElement(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  T value{};
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}
std::optional<bool> ParseBooleanElement(std::string_view text);
std::optional<double> ParseDoubleElement(std::string_view text);

// ISO 8601 forms ("2024-03-01", "2024-03-01T09:30:00.5", with "Z" or an
// offset) and the invariant culture's "MM/dd/yyyy[ HH:mm[:ss]]" forms (also
// with AM/PM). A zone mark is honoured; text without one is taken as UTC.
std::optional<DateTime> ParseDateTimeCell(std::string_view text);

// A copy of the text without any occurrence of `c` (the text itself when it
// holds none).
std::string_view RemoveChar(std::string_view text, char c, std::string& buffer);

}  // namespace bc::data::csv
