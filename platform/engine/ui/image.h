#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/color.h"
#include "platform/engine/ui/sprite.h"

namespace bc::engine {

// A picture element of the retained UI.
class Image : public Component, public ICloneableComponent {
 public:
  SpriteHandle sprite;
  Color color;
  bool enabled = true;
  bool raycastTarget = true;

  Component& CloneInto(GameObject& target) const override;
};

}  // namespace bc::engine
