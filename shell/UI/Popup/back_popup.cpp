/*
 * Drives the dim behind popups: Awake binds its button to the popup manager's back action, and
 * showing or hiding it switches its object on or off.
 */
#include "shell/UI/Popup/back_popup.h"

#include "platform/engine/scene/game_object.h"
#include "shell/Manager/managers.h"

namespace bc::shell {

void BackPopup::Awake() {
  if (!button) button = engine::ObjectRef<engine::Button>(gameObject().GetComponent<engine::Button>());
  if (engine::Button* b = button.Get()) {
    // The manager is looked up on each tap, so the handler holds no pointer that could go stale.
    b->onClick.Add([] {
      Managers* root = Managers::I();
      if (root != nullptr && root->popup != nullptr) root->popup->ClickPopupBack();
    });
  }
}

void BackPopup::Show(const std::function<void()>&) { gameObject().SetActive(true); }

void BackPopup::Hide(const std::function<void()>&) { gameObject().SetActive(false); }

void BackPopup::SetIsClickable(bool clickable) {
  if (engine::Button* b = button.Get()) b->interactable = clickable;
}

}  // namespace bc::shell
