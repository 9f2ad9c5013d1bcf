/*
 * Passes the visibility of the cancel buttons on to the matching popup, which is looked up again
 * on every call so that no pointer to it is kept.
 */
#include "match/ui/matching_popup_adapter.h"

#include "match/ui/matching_popup.h"
#include "shell/Manager/managers.h"

namespace bc::match {

namespace {

shell::PopupManager* Popups() {
  shell::Managers* root = shell::Managers::I();
  return root != nullptr ? root->popup : nullptr;
}

}  // namespace

void PopupManagerMatchingPopup::SetCancelButton(bool visible) {
  if (shell::PopupManager* popups = Popups()) {
    if (MatchingPopup* popup = popups->GetPopup<MatchingPopup>()) popup->SetCancelButton(visible);
  }
}

// Goes through GetOpenPopup, so a matching popup that is not open keeps its buttons as they are.
void PopupManagerMatchingPopup::SetCancelButtonIfOpen(bool visible) {
  if (shell::PopupManager* popups = Popups()) {
    if (MatchingPopup* popup = popups->GetOpenPopup<MatchingPopup>()) popup->SetCancelButton(visible);
  }
}

}  // namespace bc::match
