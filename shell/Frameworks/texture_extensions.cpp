/*
 * Returns either the sprite's shared texture or a newly made copy of its rectangle.
 */
#include "shell/Frameworks/texture_extensions.h"

namespace bc::shell {

std::shared_ptr<engine::Texture2D> TextureExtensions::ToTexture2D(const engine::Sprite* sprite) {
  if (sprite == nullptr || sprite->texture() == nullptr) return nullptr;
  const auto& texture = sprite->texture();
  const engine::Rect& rect = sprite->rect();
  // This result is the sprite's own texture, not a copy, so changing its pixels changes what the
  // sprite shows.
  if (rect.width == static_cast<float>(texture->width())) return texture;
  const int width = static_cast<int>(rect.width);
  const int height = static_cast<int>(rect.height);
  auto copy = std::make_shared<engine::Texture2D>(width, height);
  copy->SetPixels(texture->GetPixels(static_cast<int>(rect.x), static_cast<int>(rect.y), width, height));
  copy->Apply();
  return copy;
}

}  // namespace bc::shell
