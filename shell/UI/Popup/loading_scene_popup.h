#pragma once

#include <string_view>

#include "shell/UI/Popup/base_popup.h"

namespace bc::shell {

// A popup with no behaviour of its own, shown while a scene change runs.
class LoadingScenePopup : public BasePopup {
 public:
  static constexpr std::string_view kPopupName = "LoadingScenePopup";
};

}  // namespace bc::shell
