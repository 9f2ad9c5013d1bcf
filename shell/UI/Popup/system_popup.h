#pragma once

#include <string_view>

#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_label.h"
#include "shell/UI/Popup/base_popup.h"

namespace bc::shell {

// The client's one generic message: a confirm button and an optional cancel
// button whose answer the caller awaits.
class SystemPopup : public BasePopup {
 public:
  static constexpr std::string_view kPopupName = "SystemPopup";
  // The only title and confirm label given as localisation keys; every other
  // text arrives already localised.
  static constexpr std::string_view kSystemTitleKey = "System";
  static constexpr std::string_view kOkKey = "Message_Ok";

  engine::ObjectRef<engine::TextLabel> titleText;
  engine::ObjectRef<engine::TextLabel> messageText;
  engine::ObjectRef<engine::Button> confirmButton;
  engine::ObjectRef<engine::TextLabel> confirmText;
  engine::ObjectRef<engine::Button> cancelButton;
  engine::ObjectRef<engine::TextLabel> cancelText;
  bool IsClick = false;  // answered since the last SetPopup
  bool Result = false;   // true for confirm

  void OnPopupCreated() override;
  // A tap on the dim or the template's close button answers "not confirmed",
  // so the waiting caller always gets an answer.
  void ClickHide() override;

  // Fills the popup and clears the answer. An empty `cancel` hides the cancel button.
  void SetPopup(std::string_view title, std::string_view message, std::string_view confirm, std::string_view cancel);
};

}  // namespace bc::shell
