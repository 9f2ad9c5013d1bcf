#include "shell/Manager/toast_manager.h"

#include "platform/engine/scene/game_object.h"

namespace bc::shell {

namespace {

// A shown widget ignores a new message, so it is hidden first; its
// animation stops with it, so the new message gets a whole showing.
BaseToast* Restarted(const engine::ObjectRef<BaseToast>& widget) {
  BaseToast* toast = widget.Get();
  if (toast != nullptr && toast->gameObject().activeSelf()) toast->Hide();
  return toast;
}

}  // namespace

void ToastManager::Awake() {
  if (BaseToast* plain = toast.Get()) plain->gameObject().SetActive(false);
}

void ToastManager::ShowToast(std::string_view str, const std::vector<std::string>&) {
  if (BaseToast* plain = Restarted(toast)) plain->Show(str);
}

void ToastManager::ShowMasteryToast(std::int64_t before, std::int64_t add) {
  if (BaseToast* mastery = Restarted(masteryToast)) mastery->ShowMastery(before, add);
}

}  // namespace bc::shell
