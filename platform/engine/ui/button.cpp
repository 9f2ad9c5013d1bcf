/*
 * Gates clicks: Click raises onClick only if AcceptsInput agrees at that moment.
 */
#include "platform/engine/ui/button.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/canvas_group.h"

namespace bc::engine {

bool Button::AcceptsInput() const {
  // The object is asked for its hierarchy state only once the button is known not to be destroyed.
  if (!interactable || !enabled() || IsDestroyed() || !gameObject().activeInHierarchy()) return false;
  return CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
  if (!AcceptsInput()) return false;
  onClick();
  return true;
}

Component& Button::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Button>();
  copy.interactable = interactable;
  return copy;
}

}  // namespace bc::engine
