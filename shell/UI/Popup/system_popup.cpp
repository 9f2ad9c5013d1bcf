/*
 * Keeps the answer to a message in IsClick and Result: SetPopup clears both and writes the texts,
 * then a button handler or ClickHide sets them. The handlers themselves only write these two
 * flags.
 */
#include "shell/UI/Popup/system_popup.h"

#include "platform/engine/scene/game_object.h"
#include "shell/UI/localization_text.h"

namespace bc::shell {

namespace {

void ShowKeyOrText(engine::ObjectRef<engine::TextLabel>& label, std::string_view value, std::string_view key) {
  engine::TextLabel* target = label.Get();
  if (target == nullptr) return;
  // Only a value equal to the key is looked up; other text is shown unchanged.
  if (value == key) {
    LocalizationText::SetLocal(*target, value);
  } else {
    LocalizationText::SetFont(*target, value);
  }
}

}  // namespace

void SystemPopup::OnPopupCreated() {
  BasePopup::OnPopupCreated();
  if (engine::Button* button = confirmButton.Get()) {
    // Listeners are added here and not in SetPopup, which may run many times and would add them
    // again on each call.
    button->onClick.Add([this] {
      IsClick = true;
      Result = true;
    });
  }
  if (engine::Button* button = cancelButton.Get()) {
    button->onClick.Add([this] {
      IsClick = true;
      Result = false;
    });
  }
  IsClick = false;
  Result = false;
}

void SystemPopup::ClickHide() {
  // The answer is written before the base class hides the popup, so it is already in place while
  // hiding runs.
  IsClick = true;
  Result = false;
  BasePopup::ClickHide();
}

void SystemPopup::SetPopup(std::string_view title, std::string_view message, std::string_view confirm,
                           std::string_view cancel) {
  IsClick = false;
  Result = false;
  ShowKeyOrText(titleText, title, kSystemTitleKey);
  if (engine::TextLabel* label = messageText.Get()) LocalizationText::SetFont(*label, message);
  ShowKeyOrText(confirmText, confirm, kOkKey);
  // Set in both directions on each call, so a popup reused after a message without a cancel button
  // shows it again.
  if (engine::Button* button = cancelButton.Get()) button->gameObject().SetActive(!cancel.empty());
  if (engine::TextLabel* label = cancelText.Get(); label != nullptr && !cancel.empty()) {
    LocalizationText::SetFont(*label, cancel);
  }
}

}  // namespace bc::shell
