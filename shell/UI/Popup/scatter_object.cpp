#include "shell/UI/Popup/scatter_object.h"

#include <utility>

#include "platform/engine/scene/game_object.h"

namespace bc::shell {

void ScatterObject::Init(engine::SpriteHandle sprite) {
  if (engine::Image* image = icon.Get()) image->sprite = std::move(sprite);
}

engine::Component& ScatterObject::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<ScatterObject>();
  copy.icon = icon;
  return copy;
}

void ScatterObject::RemapReferences(const engine::CloneMap& map) {
  icon = engine::ObjectRef<engine::Image>(map.Map(icon.Get()));
}

}  // namespace bc::shell
