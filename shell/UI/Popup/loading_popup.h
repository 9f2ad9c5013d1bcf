#pragma once

#include <string_view>

#include "shell/UI/Popup/base_popup.h"

namespace bc::shell {

// A popup with no behaviour of its own, shown while a backend call or a reconnect runs.
class LoadingPopup : public BasePopup {
 public:
  static constexpr std::string_view kPopupName = "LoadingPopup";
};

}  // namespace bc::shell
