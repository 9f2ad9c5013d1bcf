#pragma once

#include <string_view>

#include "shell/UI/Popup/base_popup.h"

namespace bc::shell {

// The lobby tutorial popup; the popup manager hides it before every system message.
class TutorialPopup : public BasePopup {
 public:
  static constexpr std::string_view kPopupName = "TutorialPopup";
};

}  // namespace bc::shell
