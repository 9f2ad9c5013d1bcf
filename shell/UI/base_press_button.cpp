#include "shell/UI/base_press_button.h"

#include "platform/engine/scene/game_object.h"

namespace bc::shell {

bool BasePressButton::PointerDown() {
  if (!AcceptsInput()) return false;
  onPointerDown();
  return true;
}

bool BasePressButton::PointerUp() {
  // A release is reported even when the button stopped taking input while
  // held, so whatever the press started is always undone.
  if (IsDestroyed()) return false;
  onPointerUp();
  return true;
}

engine::Component& BasePressButton::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<BasePressButton>();
  copy.interactable = interactable;
  return copy;
}

}  // namespace bc::shell
