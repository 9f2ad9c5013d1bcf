#pragma once

#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/color.h"
#include "platform/engine/ui/sprite.h"
#include "platform/engine/ui/vector2.h"

namespace bc::engine {

// Draws a picture in the world at its object's placement, tinted by colour
// and mirrored on either axis.
class SpriteRenderer : public Renderer, public ICloneableComponent {
 public:
  SpriteHandle sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  // The drawn size in world units when the picture is stretched or tiled.
  Vector2 size{1, 1};

  Component& CloneInto(GameObject& target) const override;
};

}  // namespace bc::engine
