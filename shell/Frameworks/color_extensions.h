#pragma once

#include <string_view>

#include "platform/engine/ui/color.h"

namespace bc::shell {

class ColorExtensions {
 public:
  // The colour of an HTML colour text ("#RRGGBB", "red"...); magenta when
  // the text is none of them, so a bad colour shows instead of failing.
  static engine::Color ToColor(std::string_view htmlHex);
};

}  // namespace bc::shell
