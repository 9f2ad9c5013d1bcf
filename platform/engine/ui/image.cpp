#include "platform/engine/ui/image.h"

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

Component& Image::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Image>();
  copy.sprite = sprite;
  copy.color = color;
  copy.enabled = enabled;
  copy.raycastTarget = raycastTarget;
  return copy;
}

}  // namespace bc::engine
