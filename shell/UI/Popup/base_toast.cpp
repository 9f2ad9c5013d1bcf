/*
 * Shows a short text and hides it again when its tween ends. The object's active flag marks the
 * toast as busy: calls made while it is showing are dropped, not queued.
 */
#include "shell/UI/Popup/base_toast.h"

#include <string>

#include "platform/engine/scene/game_object.h"
#include "shell/UI/localization_text.h"

namespace bc::shell {

void BaseToast::Show(std::string_view message) {
  if (gameObject().activeSelf()) return;
  if (engine::TextLabel* label = text.Get()) LocalizationText::SetFont(*label, message);
  Appear();
}

void BaseToast::ShowMastery(std::int64_t before, std::int64_t add) {
  if (gameObject().activeSelf()) return;
  if (engine::TextLabel* label = text.Get()) LocalizationText::SetFont(*label, std::to_string(before));
  if (engine::TextLabel* label = masteryText.Get()) LocalizationText::SetFont(*label, "+ " + std::to_string(add));
  Appear();
}

// Takes the toast down early; the tween is stopped first so it does not keep running on a hidden
// toast.
void BaseToast::Hide() {
  if (TweenScaler* t = tween.Get()) t->Stop();
  gameObject().SetActive(false);
}

void BaseToast::Appear() {
  gameObject().SetActive(true);
  if (TweenScaler* t = tween.Get()) {
    // The checked reference covers a toast destroyed before its tween ends.
    t->Play([self = engine::ObjectRef<BaseToast>(this)] {
      if (BaseToast* toast = self.Get()) toast->gameObject().SetActive(false);
    });
  }
}

}  // namespace bc::shell
