/*
 * Null-tolerant shortcuts to the loading popups and the running game; nothing is cached, so each
 * call looks up the current manager root or session runner.
 */
#include "battle/scene/scene_support.h"

#include "platform/sim_runner/session_runner.h"
#include "shell/Manager/managers.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/loading_scene_popup.h"

namespace bc::battle::scene_support {
namespace {

// Null before the root exists, which turns the three popup calls into no-ops.
shell::PopupManager* Popups() {
  shell::Managers* root = shell::Managers::I();
  return root != nullptr ? root->popup : nullptr;
}

}  // namespace

void ShowLoading() {
  if (auto* popups = Popups()) popups->ShowPopup<shell::LoadingPopup>();
}

void HideLoading() {
  if (auto* popups = Popups()) popups->HidePopup<shell::LoadingPopup>();
}

void HideLoadingScene() {
  if (auto* popups = Popups()) popups->HidePopup<shell::LoadingScenePopup>();
}

fw::Game* DefaultGame() {
  fw::SessionRunner* runner = fw::SessionRunner::Default();
  return runner != nullptr ? runner->GetGame() : nullptr;
}

// The pointer belongs to the game, so fetch it again instead of keeping it.
const fw::Frame* DefaultVerifiedFrame() {
  const fw::Game* game = DefaultGame();
  return game != nullptr ? game->VerifiedFrame() : nullptr;
}

}  // namespace bc::battle::scene_support
