/*
 * Converts event values to text by visiting the held alternative: strings pass through, integers
 * print in decimal, and floating-point values go through InvariantText. The remaining alternatives
 * are dumped as JSON from the whole value. InvariantText takes digits and exponent from to_chars
 * and lays them out again itself, so the format does not depend on the locale.
 */
#include "analytics/stringifier.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>

namespace bc::analytics {
namespace {

// Shortest round-trip digits in the invariant form: plain decimals for
// exponents in (-5, precision), otherwise "d.dddE+XX" with at least two
// exponent digits. to_chars never looks at the locale.
template <typename Floating>
std::string InvariantText(Floating value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::array<char, 64> buffer{};
  const auto scientific = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::scientific);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(scientific.ptr - buffer.data()));
  const auto e = text.find('e');
  const bool negative = text.front() == '-';
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  // The text after 'e' carries a sign and leading zeros, as in "-05", which atoi reads as -5.
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  // The limit depends on the type: 1e7 as a float prints "1E+07", as a double "10000000".
  constexpr int kPrecision = std::is_same_v<Floating, float> ? 7 : 15;
  std::string out = negative ? "-" : "";
  // Zero keeps its sign, so negative zero prints "-0".
  if (digits == "0") return out + "0";
  if (exponent > -5 && exponent < kPrecision) {
    if (exponent < 0) {
      // 0.00012 has digits "12" and exponent -4, giving three zeros after the point.
      out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
      // 1200 has digits "12" and exponent 3, so two zeros are appended and no point is written.
      out += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      // 12.5 has digits "125" and exponent 1, so the point goes after two digits.
      const auto point = static_cast<std::size_t>(exponent) + 1;
      out += digits.substr(0, point) + "." + digits.substr(point);
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  out += exponent < 0 ? "E-" : "E+";
  // Pads to two exponent digits: 1.5e-7 becomes "1.5E-07".
  if (magnitude < 10) out += "0";
  out += std::to_string(magnitude);
  return out;
}

struct TextOf {
  std::string operator()(const std::string& v) const { return v; }
  std::string operator()(float v) const { return InvariantText(v); }
  std::string operator()(double v) const { return InvariantText(v); }
  std::string operator()(std::int16_t v) const { return std::to_string(v); }
  std::string operator()(std::int32_t v) const { return std::to_string(v); }
  std::string operator()(std::uint32_t v) const { return std::to_string(v); }
  std::string operator()(std::int64_t v) const { return std::to_string(v); }
  template <typename T>
  std::string operator()(const T&) const {
    // A boolean lands here too, because the exact template match beats a conversion to one of the
    // number overloads.
    return ToJson(value).dump();
  }
  const EventValue& value;
};

}  // namespace

std::string Stringifier::FromObject(const EventValue& value) { return std::visit(TextOf{value}, value.Get()); }

}  // namespace bc::analytics
