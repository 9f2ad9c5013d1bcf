/*
 * Converts the text of table cells and array elements to integers, floating-point numbers and
 * booleans, giving an empty optional for bad text. The cell parsers first run std::from_chars on
 * the raw text and, if that does not take all of it, retry on a cleaned copy without the plus sign
 * and group separators, which from_chars does not accept. The copies live in fixed stack buffers,
 * so no number parse allocates. No state is kept between calls.
 */
#include "data/csv/cell_parsers.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace bc::data::csv {
namespace {

// ASCII digits only, whatever the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the integer syntax and writes sign and digits (group separators
// dropped) to `out`; returns the length, or 0 for bad text.
std::size_t CleanInteger(std::string_view text, char* out, std::size_t capacity) {
  std::size_t i = 0;
  std::size_t n = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    // Written without a capacity check, so the buffer must hold at least one character.
    if (text[i] == '-') out[n++] = '-';
    ++i;
  }
  // A digit must come before any separator, so "-" and ",5" are bad text. Later commas may stand
  // anywhere: "-1,234" and "-12,34" both become "-1234".
  if (i >= text.size() || !IsDigit(text[i])) return 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (n >= capacity) return 0;
      out[n++] = c;
    } else if (c != ',') {
      return 0;
    }
  }
  return n;
}

template <typename T>
std::optional<T> ParseGroupedInteger(std::string_view text) {
  // Fast path: digits with an optional minus, no separators.
  T value{};
  if (!text.empty() && (IsDigit(text.front()) || text.front() == '-')) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc{} && ptr == text.data() + text.size()) return value;
    // Whatever follows the digits cannot bring the number back into range, so the slow path is
    // skipped. "1,234" instead stops at the comma and goes on below.
    if (ec == std::errc::result_out_of_range) return std::nullopt;
  }
  std::array<char, 128> buffer;
  const std::size_t n = CleanInteger(text, buffer.data(), buffer.size());
  if (n == 0) return std::nullopt;
  // Overflow hidden by separators shows up here: "3,000,000,000" is none for 32 bits.
  const auto [ptr, ec] = std::from_chars(buffer.data(), buffer.data() + n, value);
  if (ec != std::errc{} || ptr != buffer.data() + n) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseInt32Cell(std::string_view text) { return ParseGroupedInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64Cell(std::string_view text) { return ParseGroupedInteger<std::int64_t>(text); }

std::optional<float> ParseSingleCell(std::string_view text) {
  // Fast path: no sign other than a minus, no separators. The first
  // characters are checked so that "inf" and "nan" never reach the parser.
  const std::size_t lead = !text.empty() && text.front() == '-' ? 1 : 0;
  if (text.size() > lead && (IsDigit(text[lead]) || text[lead] == '.')) {
    float value = 0;
    // The fixed format knows no exponent: "1e5" stops at the "e" and is then refused by the loop
    // below. An out-of-range result also falls through, to be sorted out there.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec == std::errc{} && ptr == text.data() + text.size()) return value;
  }
  std::array<char, 512> buffer;
  std::size_t n = 0;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') buffer[n++] = '-';
    ++i;
  }
  bool any_digit = false;
  bool whole_nonzero = false;
  bool decimal = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // Tested before each character, so n stays below the buffer size.
    if (n + 1 >= buffer.size()) return std::nullopt;
    if (IsDigit(c)) {
      buffer[n++] = c;
      if (!decimal && c != '0') whole_nonzero = true;
      any_digit = true;
    } else if (c == ',' && any_digit && !decimal) {
      // group separator: dropped
    } else if (c == '.' && !decimal) {
      buffer[n++] = '.';
      decimal = true;
    } else {
      return std::nullopt;
    }
  }
  if (!any_digit) return std::nullopt;
  float value = 0;
  const auto [ptr, ec] = std::from_chars(buffer.data(), buffer.data() + n, value, std::chars_format::fixed);
  // from_chars reports too large and too small alike and leaves value unset. A nonzero digit
  // before the point means too large: 1 with 40 zeros is none, while "-0." with 50 zeros and a 1
  // gives -0.0.
  if (ec == std::errc::result_out_of_range) {
    // Too large for a float is bad text; too small rounds to a signed zero.
    if (whole_nonzero) return std::nullopt;
    return buffer[0] == '-' ? -0.0f : 0.0f;
  }
  if (ec != std::errc{} || ptr != buffer.data() + n) return std::nullopt;
  return value;
}

std::optional<bool> ParseBooleanElement(std::string_view text) {
  auto equals = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      char c = text[i];
      // Only the text is folded, so the words passed in must be lower case.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

std::optional<double> ParseDoubleElement(std::string_view text) {
  // from_chars refuses a plus sign, so it is dropped; a lone "+" becomes empty and is rejected
  // below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The result points into either `text` or `buffer`, so it lasts only while that one is unchanged.
// `text` must not view `buffer`, which is cleared before the copy.
std::string_view RemoveChar(std::string_view text, char c, std::string& buffer) {
  if (text.empty() || std::memchr(text.data(), c, text.size()) == nullptr) return text;
  buffer.clear();
  for (char ch : text) {
    if (ch != c) buffer += ch;
  }
  return buffer;
}

}  // namespace bc::data::csv
