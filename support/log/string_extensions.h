#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bc::support {

// A colour as red, green and blue fractions (alpha is carried, never used here).
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
};

// True for an empty text or one made only of white space.
bool IsBlank(std::string_view text);

// Each channel times 255 in single precision, truncated, as "RRGGBB".
std::string ToHexRgb(const Color& color);

// The text functions below return their input unchanged while
// LogUtil::IsFormattingEnabled is off.

// "<color=#" + hex + ">" + value + "</color>"; unchanged when value or hex is blank.
std::string ToFormatColor(std::string_view value, std::string_view hex);
std::string ToFormatColor(std::string_view value, const Color& color);

// <a href="url" line="N">value</a>; unchanged when value or url is blank.
std::string ToLinkReference(std::string_view value, std::string_view url, std::uint32_t line_number);

}  // namespace bc::support
