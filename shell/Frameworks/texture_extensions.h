#pragma once

#include <memory>

#include "platform/engine/ui/sprite.h"
#include "platform/engine/ui/texture2d.h"

namespace bc::shell {

class TextureExtensions {
 public:
  // The sprite's pixels as a texture of their own: the sprite's texture
  // itself when the sprite spans its full width, else a new applied texture
  // of the sprite's rectangle (whole pixels, truncated). None for no sprite
  // or a sprite without a texture.
  static std::shared_ptr<engine::Texture2D> ToTexture2D(const engine::Sprite* sprite);
};

}  // namespace bc::shell
