#pragma once

#include <cstdint>
#include <string>

#include "platform/core/enum_names.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/color.h"

namespace bc::engine {

// Which point of the text sits at its object's position.
#define BC_TEXT_ANCHORS(X) \
  X(UpperLeft, 0)          \
  X(UpperCenter, 1)        \
  X(UpperRight, 2)         \
  X(MiddleLeft, 3)         \
  X(MiddleCenter, 4)       \
  X(MiddleRight, 5)        \
  X(LowerLeft, 6)          \
  X(LowerCenter, 7)        \
  X(LowerRight, 8)
BC_NAMED_ENUM(TextAnchor, std::int32_t, BC_TEXT_ANCHORS)
#undef BC_TEXT_ANCHORS

// Text drawn in the world (floating numbers over the battle), as opposed to
// the retained UI's labels. Headless, showing is storing.
class TextMesh : public Renderer, public ICloneableComponent {
 public:
  std::string text;
  Color color;
  // The font's size in points (0 takes the font's own) and the world size
  // of one point.
  int fontSize = 0;
  float characterSize = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;

  Component& CloneInto(GameObject& target) const override;
};

}  // namespace bc::engine
