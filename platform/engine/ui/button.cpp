#include "platform/engine/ui/button.h"

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

bool Button::Click() {
  if (!interactable || IsDestroyed() || !gameObject().activeInHierarchy()) return false;
  onClick();
  return true;
}

Component& Button::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Button>();
  copy.interactable = interactable;
  return copy;
}

}  // namespace bc::engine
