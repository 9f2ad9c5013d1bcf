#pragma once

#include <string_view>

namespace bc::shell {

class BaseToolTip;

// Keeps at most one tooltip on screen.
struct ToolTipSystem {
  // Whether a tooltip is showing.
  static bool OnActive();

  // Hides every tooltip when one is up, then shows `toolTip` with the texts.
  static void ShowToolTip(BaseToolTip& toolTip, std::string_view header, std::string_view desc);
  // Deactivates every active tooltip of the scenes.
  static void HideAllToolTip();
};

}  // namespace bc::shell
