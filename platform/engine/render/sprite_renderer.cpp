/*
 * Clones a sprite renderer onto another object by adding a new component there and copying the
 * shared renderer fields, then its own.
 */
#include "platform/engine/render/sprite_renderer.h"

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

Component& SpriteRenderer::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<SpriteRenderer>();
  CopyRendererInto(copy);
  copy.sprite = sprite;
  copy.color = color;
  copy.flipX = flipX;
  copy.flipY = flipY;
  copy.size = size;
  return copy;
}

}  // namespace bc::engine
