/*
 * Turns typed arguments into text and places them into format strings, with fixed symbols instead
 * of a locale. CompositeFormat scans the string once, and for each item it asks the argument's
 * ToString for text, then pads it. ToString picks a standard format by its letter or falls back to
 * Custom. Floating output is built from decimal digit strings printed with spare digits by fmt and
 * then rounded here, because fmt by itself rounds exact ties to even.
 */
#include "platform/core/composite_format.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/core/errors.h"

namespace bc::core {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr int kMaxPrecision = 99;
constexpr int kMaxAlignment = 1 << 20;

[[noreturn]] void Bad() { throw FormatException(kBadFormat); }

// Decimal digits and exponent of |value|: value = 0.d1d2d3... * 10^(exp + 1).
struct Digits {
  std::string digits;
  int exponent = 0;
};

// Rounds a digit string to its first `keep` digits, halves away from zero
// (the rule of the number formats). True when the carry added a digit.
bool RoundDigits(std::string& digits, std::size_t keep) {
  if (digits.size() <= keep) return false;
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return false;
  for (std::size_t i = keep; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// Extra digits printed beyond those kept, so that ties are seen before rounding.
constexpr int kGuardDigits = 30;

// Digits of a plain or exponent text ("123.45", "1e+20", "1.5e-07").
Digits ParseDigits(const std::string& text) {
  const auto e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  const auto dot = mantissa.find('.');
  Digits d;
  for (char c : mantissa) {
    if (std::isdigit(static_cast<unsigned char>(c))) d.digits.push_back(c);
  }
  // The exponent is that of the first mantissa digit, and the leading zeros removed below lower it
  // further. "123.45" has its point at 3, giving 2; "0.00123" starts at 0, loses three zeros and
  // ends at -3.
  exponent += static_cast<int>(dot == std::string::npos ? mantissa.size() : dot) - 1;
  const auto first = d.digits.find_first_not_of('0');
  // Zero has the single form "0" with exponent 0, which callers compare against to skip rounding
  // and to drop the minus sign.
  if (first == std::string::npos) return Digits{"0", 0};
  d.digits.erase(0, first);
  d.exponent = exponent - static_cast<int>(first);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Shortest round-trip digits (precision < 0) or `precision` significant digits.
Digits SignificantDigits(double value, bool single, int precision) {
  value = std::fabs(value);
  if (precision < 0) {
    // A float is narrowed back first, or the shortest digits would be those of its double value:
    // 0.1f would print as 0.10000000149011612 instead of 0.1.
    return ParseDigits(single ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value));
  }
  const int keep = std::max(precision, 1);
  Digits d = ParseDigits(fmt::format("{:.{}e}", value, keep - 1 + kGuardDigits));
  if (d.digits == "0") return d;
  d.digits.resize(std::max(d.digits.size(), static_cast<std::size_t>(keep) + 1), '0');
  if (RoundDigits(d.digits, static_cast<std::size_t>(keep))) {
    // After a carry the last digit is a surplus zero, so it is dropped and the exponent takes the
    // step. 9.96 at two digits becomes "100", then "10" with exponent 1, which is 10.
    d.digits.pop_back();
    ++d.exponent;
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// |value| in fixed notation with `decimals` digits, halves rounded away from zero.
std::string FixedText(double value, int decimals) {
  // The guard digits show the stored binary value, so true ties go up and near ties do not: 2.5
  // with no decimals gives 3, while 2.675 with two gives 2.67, as its double lies just below the
  // tie.
  std::string text = fmt::format("{:.{}f}", std::fabs(value), decimals + kGuardDigits);
  const auto dot = text.find('.');
  std::string digits = text.substr(0, dot) + text.substr(dot + 1);
  std::size_t integer_length = dot;
  // The point was taken out for rounding, so a carry makes the integer part one digit longer:
  // 99.95 with one decimal goes from 999 to 1000 and reads 100.0.
  if (RoundDigits(digits, integer_length + static_cast<std::size_t>(decimals))) ++integer_length;
  std::string result = digits.substr(0, integer_length);
  if (decimals > 0) {
    result += '.';
    result.append(digits, integer_length);
  }
  return result;
}

// Always writes a sign and pads with zeros to min_digits, so exponent 6 with three digits gives
// "E+006".
std::string Exponent(int exponent, int min_digits, char letter) {
  std::string text(1, letter);
  text += exponent < 0 ? '-' : '+';
  std::string number = std::to_string(std::abs(exponent));
  if (static_cast<int>(number.size()) < min_digits) number.insert(0, min_digits - number.size(), '0');
  return text + number;
}

// The general form: fixed notation unless the exponent reaches the
// precision or falls below -4.
std::string General(double value, bool single, int precision, char letter) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const Digits d = SignificantDigits(value, single, precision);
  // Without a precision the switch to exponent form comes at 7 digits for a float and 15 for a
  // double. So the double 1e14 prints in full and 1e15 prints as 1E+15, while 0.0001 stays fixed
  // and 0.00001 becomes 1E-05.
  const int limit = precision > 0 ? precision : (single ? 7 : 15);
  std::string body;
  if (d.exponent >= limit || d.exponent < -4) {
    body = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
      body += '.';
      body.append(d.digits, 1);
    }
    body += Exponent(d.exponent, 2, letter == 'g' ? 'e' : 'E');
  } else if (d.exponent >= 0) {
    std::string digits = d.digits;
    // Trailing zeros were stripped from the digits, so those left of the point must come back:
    // 1200 arrives as "12" with exponent 3 and gets two zeros.
    if (static_cast<int>(digits.size()) < d.exponent + 1) digits.append(d.exponent + 1 - digits.size(), '0');
    body = digits.substr(0, d.exponent + 1);
    if (static_cast<int>(digits.size()) > d.exponent + 1) {
      body += '.';
      body.append(digits, d.exponent + 1);
    }
  } else {
    body = "0.";
    // The first digit sits at place -exponent after the point: exponent -3 needs two zeros, as in
    // 0.00123.
    body.append(-d.exponent - 1, '0');
    body += d.digits;
  }
  const bool negative = std::signbit(value) && d.digits != "0";
  return negative ? "-" + body : body;
}

// Expects digits only, since a sign would count as a place. A comma goes wherever a multiple of
// three digits remains, so "1234567" becomes "1,234,567".
std::string Group(const std::string& integer_part) {
  std::string grouped;
  const int n = static_cast<int>(integer_part.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += integer_part[i];
  }
  return grouped;
}

// Fixed notation with `decimals` digits, grouped when asked.
std::string Fixed(double value, int decimals, bool grouped) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::string text = FixedText(value, decimals);
  const auto dot = text.find('.');
  std::string integer = text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : text.substr(dot);
  if (grouped) integer = Group(integer);
  // The sign is decided after rounding, so -0.004 with two decimals prints as 0.00 and not as
  // -0.00.
  const bool negative = std::signbit(value) && text.find_first_not_of("0.") != std::string::npos;
  return (negative ? "-" : "") + integer + fraction;
}

// Simple custom patterns: '0' and '#' digit places, one '.', ',' grouping,
// '%' scaling; other characters before and after the digit places are copied.
std::string Custom(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return General(value, false, -1, 'G');
  const auto section_end = pattern.find(';');
  // Only the section before the first ';' is used, whatever the sign of the value.
  pattern = pattern.substr(0, section_end);
  const auto first = pattern.find_first_of("0#.,");
  const auto last = pattern.find_last_of("0#.,");
  if (first == std::string_view::npos) return std::string(pattern);
  const std::string_view prefix = pattern.substr(0, first);
  const std::string_view suffix = pattern.substr(last + 1);
  const std::string_view places = pattern.substr(first, last - first + 1);
  const auto dot = places.find('.');
  const std::string_view int_places = places.substr(0, dot);
  const std::string_view frac_places = dot == std::string_view::npos ? "" : places.substr(dot + 1);
  int min_int = 0;
  for (char c : int_places) min_int += c == '0';
  int min_frac = 0;
  int max_frac = 0;
  // Each '0' is a digit that must show and each '#' one that may. The value is rounded to max_frac
  // digits, then trailing zeros are cut down to min_frac: 1.5 under "0.##" becomes "1.50", then
  // "1.5".
  for (char c : frac_places) {
    min_frac += c == '0';
    max_frac += c == '0' || c == '#';
  }
  // A comma groups only when a digit place follows it in the integer part, as in "#,##0", where
  // 1234.5 gives 1,235.
  const bool grouped = int_places.find(',') != std::string_view::npos && int_places.find_last_of("0#") != std::string_view::npos &&
                       int_places.find(',') < int_places.find_last_of("0#");
  // The percent sign itself is copied with the prefix or suffix; here it only scales the value, so
  // 0.1256 under "0.#%" gives 12.6%.
  if (pattern.find('%') != std::string_view::npos) value *= 100;
  std::string text = FixedText(value, max_frac);
  auto point = text.find('.');
  std::string integer = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  while (static_cast<int>(fraction.size()) > min_frac && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (integer == "0" && min_int == 0) integer.clear();
  // Padding comes before grouping so that the added zeros are grouped too: 7 under "0,000" gives
  // 0,007.
  if (static_cast<int>(integer.size()) < min_int) integer.insert(0, min_int - integer.size(), '0');
  if (grouped) integer = Group(integer);
  const bool nonzero =
      integer.find_first_not_of('0') != std::string::npos || fraction.find_first_not_of('0') != std::string::npos;
  // Appended into one buffer: chains of temporaries here made GCC's -O3
  // inliner see overlapping copies that cannot happen.
  std::string result;
  result.reserve(1 + prefix.size() + integer.size() + 1 + fraction.size() + suffix.size() + 1);
  // The sign goes before the prefix, so -5 under "$0" reads -$5.
  if (std::signbit(value) && nonzero) result += '-';
  result += prefix;
  if (integer.empty() && fraction.empty()) result += '0';
  result += integer;
  if (!fraction.empty()) {
    result += '.';
    result += fraction;
  }
  result += suffix;
  return result;
}

// Characters (not bytes) of UTF-8 text, for alignment.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
  // once.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  switch (kind_) {
    case Kind::Null:
      return {};
    case Kind::Text:
      return text_;
    case Kind::Bool:
      return signed_ != 0 ? "True" : "False";
    default:
      break;
  }
  const bool integral = kind_ == Kind::Signed || kind_ == Kind::Unsigned;
  const bool single = kind_ == Kind::Float32;
  // Formats that work on this double are exact for integers only up to 2^53. D, X, R, the empty
  // format and G without a precision read the 64-bit fields instead.
  const double number = kind_ == Kind::Signed     ? static_cast<double>(signed_)
                        : kind_ == Kind::Unsigned ? static_cast<double>(unsigned_)
                                                  : float_;
  const auto integer_text = [&] {
    return kind_ == Kind::Signed ? std::to_string(signed_) : std::to_string(unsigned_);
  };
  if (format.empty()) return integral ? integer_text() : General(number, single, -1, 'G');

  const char letter = format.front();
  const std::string_view rest = format.substr(1);
  // A standard format is one letter with at most two digits, such as "F2". Anything else is a
  // custom pattern, and so is a letter the switch below does not know.
  const bool standard = std::isalpha(static_cast<unsigned char>(letter)) &&
                        rest.size() <= 2 &&
                        rest.find_first_not_of("0123456789") == std::string_view::npos;
  if (!standard) return Custom(number, format);
  const int precision = rest.empty() ? -1 : std::min(std::atoi(std::string(rest).c_str()), kMaxPrecision);
  const int decimals = precision < 0 ? 2 : precision;
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'D': {
      if (!integral) Bad();
      const bool negative = kind_ == Kind::Signed && signed_ < 0;
      // Negating in unsigned arithmetic keeps the smallest 64-bit value correct; negating it as a
      // signed number would overflow.
      const std::uint64_t magnitude = kind_ == Kind::Unsigned ? unsigned_
                                      : negative              ? 0ULL - static_cast<std::uint64_t>(signed_)
                                                              : static_cast<std::uint64_t>(signed_);
      std::string digits = std::to_string(magnitude);
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case 'X': {
      if (!integral) Bad();
      std::uint64_t bits = kind_ == Kind::Signed ? static_cast<std::uint64_t>(signed_) : unsigned_;
      // Signed values were widened to 64 bits, so the added sign bits are masked off: a 32-bit -1
      // gives FFFFFFFF, not sixteen F's. At 64 bits the shift would be undefined, hence the test.
      if (bits_ < 64) bits &= (std::uint64_t{1} << bits_) - 1;
      std::string digits = letter == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      return digits;
    }
    case 'F':
      return Fixed(number, decimals, false);
    case 'N':
      return Fixed(number, decimals, true);
    case 'P':
      return Fixed(number * 100, decimals, true) + "%";
    case 'C': {
      const std::string amount = Fixed(std::fabs(number), decimals, true);
      return (number < 0 ? "-$" : "$") + amount;
    }
    case 'E': {
      if (std::isnan(number) || std::isinf(number)) return General(number, single, -1, 'G');
      // The precision of E counts digits after the point, so one more significant digit is needed:
      // 1234.5 under "E2" keeps three and gives 1.23E+003.
      const Digits d = SignificantDigits(number, single, (precision < 0 ? 6 : precision) + 1);
      std::string mantissa = d.digits;
      const int wanted = (precision < 0 ? 6 : precision) + 1;
      // Puts back the trailing zeros that SignificantDigits stripped: 1500 under "E3" goes from
      // "15" to "1500" and prints as 1.500E+003.
      if (static_cast<int>(mantissa.size()) < wanted) mantissa.append(wanted - mantissa.size(), '0');
      std::string body = mantissa.substr(0, 1);
      if (wanted > 1) body += "." + mantissa.substr(1);
      body += Exponent(d.exponent, 3, letter);
      return (std::signbit(number) && d.digits != "0" ? "-" : "") + body;
    }
    case 'G':
      if (integral && precision <= 0) return integer_text();
      return General(number, single, precision <= 0 ? -1 : precision, letter);
    case 'R':
      if (integral) return integer_text();
      return General(number, single, -1, 'G');
    default:
      return Custom(number, format);
  }
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::size_t i = 0;
  const std::size_t n = format.size();
  while (i < n) {
    const char c = format[i];
    // A closing brace reached here belongs to no item, so it must be doubled; item parsing
    // consumes its own.
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Bad();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    std::size_t index = 0;
    bool any_digit = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
      index = index * 10 + static_cast<std::size_t>(format[i] - '0');
      // The limit is tested at each digit, so a long run of digits is refused before index can
      // overflow.
      if (index > 1000000) Bad();
      any_digit = true;
      ++i;
    }
    if (!any_digit) Bad();
    while (i < n && format[i] == ' ') ++i;
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      bool width_digit = false;
      while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
        alignment = alignment * 10 + (format[i] - '0');
        // Stops at each digit as well, which keeps the multiplication within int and bounds the
        // padding one item can ask for.
        if (alignment > kMaxAlignment) Bad();
        width_digit = true;
        ++i;
      }
      if (!width_digit) Bad();
      if (left) alignment = -alignment;
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view item_format;
    if (i < n && format[i] == ':') {
      const std::size_t start = ++i;
      while (i < n && format[i] != '}') {
        // The item format runs to the first '}', and an opening brace inside it is an error, so
        // braces cannot be escaped there.
        if (format[i] == '{') Bad();
        ++i;
      }
      item_format = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') Bad();
    ++i;
    // Checked after the whole item has parsed, so a malformed item reports the format error even
    // when its index is also too large.
    if (index >= args.size()) throw FormatException(kBadIndex);
    std::string text = args[index].ToString(item_format);
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    const std::size_t length = CharacterCount(text);
    // Text longer than the width is never cut. A positive width pads on the left and a negative
    // one on the right: "ab" under "{0,5}" gets three spaces in front.
    if (length < width) {
      if (alignment > 0) {
        text.insert(0, width - length, ' ');
      } else {
        text.append(width - length, ' ');
      }
    }
    out += text;
  }
  return out;
}

}  // namespace bc::core
