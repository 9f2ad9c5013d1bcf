/*
 * Passes sprite work on images to the engine: one function finds a sprite by name, the other runs
 * an image reference through a clone map and wraps the result.
 */
#include "shell/UI/Popup/image_sprite.h"

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"

namespace bc::shell {

void ShowSpriteNamed(engine::Image& image, std::string_view name) { image.sprite = engine::Sprite::Named(name); }

engine::ObjectRef<engine::Image> CopiedImage(const engine::CloneMap& map,
                                             const engine::ObjectRef<engine::Image>& image) {
  return engine::ObjectRef<engine::Image>(map.Map(image.Get()));
}

}  // namespace bc::shell
