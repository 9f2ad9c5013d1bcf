#include "shell/UI/Popup/scatter_object.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/sprite_atlas.h"
#include "shell/UI/Popup/image_sprite.h"

namespace bc::shell {

void ScatterObject::Init(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (engine::Image* image = icon.Get(); image != nullptr && sprite != nullptr) ShowSpriteNamed(*image, sprite->name());
}

engine::Component& ScatterObject::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<ScatterObject>();
  copy.icon = icon;
  return copy;
}

void ScatterObject::RemapReferences(const engine::CloneMap& map) { icon = CopiedImage(map, icon); }

}  // namespace bc::shell
