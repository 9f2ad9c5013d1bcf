/*
 * Builds colour and link tags for log text, and hands back the plain text when formatting is off
 * or a needed part is blank.
 */
#include "support/log/string_extensions.h"

#include <algorithm>

#include "platform/core/format.h"
#include "support/log/log_util.h"

namespace bc::support {
namespace {

unsigned ChannelByte(float fraction) {
  const float scaled = fraction * 255.0f;
  // Written as a negation so that NaN gives 0 too. The two bounds keep the cast in range and each
  // channel at two hex digits; 0.5 gives 127.5, cut to 127 (7F).
  if (!(scaled > 0.0f)) return 0;
  if (scaled >= 255.0f) return 255;
  return static_cast<unsigned>(scaled);
}

}  // namespace

bool IsBlank(std::string_view text) {
  // all_of is true for an empty range, so empty text counts as blank.
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}

std::string ToHexRgb(const Color& color) {
  return core::Format("{0:02X}{1:02X}{2:02X}", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
}

std::string ToFormatColor(std::string_view value, std::string_view hex) {
  if (!LogUtil::IsFormattingEnabled() || IsBlank(value) || IsBlank(hex)) return std::string(value);
  std::string text = "<color=#";
  text.append(hex).append(">").append(value).append("</color>");
  return text;
}

std::string ToFormatColor(std::string_view value, const Color& color) {
  // Saves the hex conversion when formatting is off; the other overload checks the switch again
  // and also the value.
  if (!LogUtil::IsFormattingEnabled()) return std::string(value);
  return ToFormatColor(value, ToHexRgb(color));
}

std::string ToLinkReference(std::string_view value, std::string_view url, std::uint32_t line_number) {
  if (!LogUtil::IsFormattingEnabled() || IsBlank(value) || IsBlank(url)) return std::string(value);
  std::string text = "<a href=\"";
  text.append(url).append("\" line=\"").append(std::to_string(line_number)).append("\">");
  text.append(value).append("</a>");
  return text;
}

}  // namespace bc::support
