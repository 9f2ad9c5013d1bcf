/*
 * Puts a sprite on the icon image and supports copying in two steps: CloneInto adds a component
 * that holds the source's reference, then RemapReferences exchanges it.
 */
#include "shell/UI/Popup/scatter_object.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"

namespace bc::shell {

void ScatterObject::Init(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (engine::Image* image = icon.Get()) image->sprite = sprite;
}

engine::Component& ScatterObject::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<ScatterObject>();
  // Still names the source's image until RemapReferences runs; an Init before that would change
  // the source's icon.
  copy.icon = icon;
  return copy;
}

void ScatterObject::RemapReferences(const engine::CloneMap& map) {
  icon = engine::ObjectRef<engine::Image>(map.Map(icon.Get()));
}

}  // namespace bc::shell
