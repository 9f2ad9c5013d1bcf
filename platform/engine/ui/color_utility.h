#pragma once

#include <string_view>

#include "platform/engine/ui/color.h"

namespace bc::engine {

class ColorUtility {
 public:
  // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal digits of
  // either case) or a colour name ("red", "darkblue", "grey"...; any case).
  // On success sets `color` and returns true; otherwise leaves it unchanged.
  static bool TryParseHtmlString(std::string_view text, Color& color);
};

}  // namespace bc::engine
