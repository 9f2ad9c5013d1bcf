/*
 * Presets magenta and ignores the parse's result, so callers get no other sign of failure.
 */
#include "shell/Frameworks/color_extensions.h"

#include "platform/engine/ui/color_utility.h"

namespace bc::shell {

engine::Color ColorExtensions::ToColor(std::string_view htmlHex) {
  engine::Color color{1, 0, 1, 1};
  engine::ColorUtility::TryParseHtmlString(htmlHex, color);
  return color;
}

}  // namespace bc::shell
