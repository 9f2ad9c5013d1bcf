/*
 * Turns text keys into toasts, system popups, the loading popup and the move back to the title.
 * Each call looks the managers up through the root again, so a call made while the client shuts
 * down shows nothing instead of using an old pointer.
 */
#include "shell/System/error_reactions.h"

#include <string>

#include "platform/async/forget.h"
#include "shell/Manager/managers.h"
#include "shell/Scene/scene_changer.h"
#include "shell/UI/localization_text.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/system_popup.h"

namespace bc::shell::error_reactions {
namespace {

// Reactions reach the player through the root; without one (a shutting-down
// client) there is nobody to tell.
PopupManager* Popups() {
  Managers* root = Managers::I();
  return root != nullptr ? root->popup : nullptr;
}

}  // namespace

// The constant false lets ErrorSystem hand the result on directly as its own answer.
bool Toast(std::string_view key) {
  Managers* root = Managers::I();
  if (root != nullptr && root->toast != nullptr) root->toast->ShowToast(LocalizationText::GetLocalText(key));
  return false;
}

async::Task<bool> Popup(std::string_view key, std::string_view cancelKey) {
  PopupManager* popups = Popups();
  if (popups == nullptr) return async::Task<bool>::FromResult(false);
  // With no cancel key the lookup is skipped and an empty label is handed on.
  std::string cancel = cancelKey.empty() ? std::string() : LocalizationText::GetLocalText(cancelKey);
  return popups->ShowSystemPopup(LocalizationText::GetLocalText(SystemPopup::kSystemTitleKey),
                                               LocalizationText::GetLocalText(key),
                                               std::string(SystemPopup::kOkKey), std::move(cancel));
}

void MoveToTitle() { async::Forget(SceneChanger::MoveScene("TitleScene", true)); }

async::Task<void> PopupThenTitle(std::string_view key) {
  // Without a popup manager Popup completes at once with false, so the move to the title still
  // happens.
  co_await Popup(key);
  MoveToTitle();
}

void ShowLoading() {
  if (PopupManager* popups = Popups()) popups->ShowPopup<LoadingPopup>();
}

void HideLoading() {
  if (PopupManager* popups = Popups()) popups->HidePopup<LoadingPopup>();
}

}  // namespace bc::shell::error_reactions
