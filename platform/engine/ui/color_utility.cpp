/*
 * Turns a colour text into a Color with channels from 0 to 1. A leading '#' sends the rest to
 * ParseHexColor; any other text is lowercased and looked up in kNamedColors. Both paths end in
 * FromBytes, and the caller's colour is written only once the whole text has been accepted.
 */
#include "platform/engine/ui/color_utility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

namespace bc::engine {

namespace {

struct NamedColor {
  std::string_view name;
  std::uint8_t r, g, b;
};

// Names here must be lower case, because the lookup compares them exactly with the lowercased
// text.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 255, 0, 0},       {"cyan", 0, 255, 255},      {"blue", 0, 0, 255},     {"darkblue", 0, 0, 160},
    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128}, {"yellow", 255, 255, 0}, {"lime", 0, 255, 0},
    {"fuchsia", 255, 0, 255}, {"white", 255, 255, 255},   {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},  {"black", 0, 0, 0},         {"orange", 255, 165, 0}, {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},    {"green", 0, 128, 0},       {"olive", 128, 128, 0},  {"navy", 0, 0, 128},
    {"teal", 0, 128, 128},    {"aqua", 0, 255, 255},      {"magenta", 255, 0, 255},
}};

Color FromBytes(unsigned r, unsigned g, unsigned b, unsigned a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

bool ParseHex(std::string_view digits, unsigned& value) {
  if (digits.empty()) return false;
  const char* end = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), end, value, 16);
  // from_chars stops at the first character that is not a digit and still reports success, so the
  // end check is what refuses "1g".
  return error == std::errc() && ptr == end;
}

bool ParseHexColor(std::string_view digits, Color& color) {
  // Short forms carry one digit per channel, long forms two.
  const std::size_t per_channel = (digits.size() == 3 || digits.size() == 4) ? 1 : 2;
  // Lengths other than 3, 4, 6 and 8 fail here: 5 digits give two per channel, and 5 is neither 6
  // nor 8.
  if (digits.size() != 3 * per_channel && digits.size() != 4 * per_channel) return false;
  // Alpha starts at 255, so forms without alpha digits come out opaque.
  std::array<unsigned, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i * per_channel < digits.size(); ++i) {
    unsigned value = 0;
    if (!ParseHex(digits.substr(i * per_channel, per_channel), value)) return false;
    // Times 17 doubles a single digit: 8 becomes 136, which is hexadecimal 88, and F becomes 255.
    channels[i] = per_channel == 1 ? value * 17 : value;
  }
  color = FromBytes(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  if (text.empty()) return false;
  if (text.front() == '#') return ParseHexColor(text.substr(1), color);
  std::string name(text);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& named : kNamedColors) {
    if (named.name == name) {
      color = FromBytes(named.r, named.g, named.b, 255);
      return true;
    }
  }
  return false;
}

}  // namespace bc::engine
