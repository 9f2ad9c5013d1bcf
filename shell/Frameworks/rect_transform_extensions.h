#pragma once

#include "platform/engine/scene/vector3.h"
#include "platform/engine/ui/rect_transform.h"

namespace bc::shell {

class RectTransformExtensions {
 public:
  // Puts the element over a world point: anchors at the lower-left corner of
  // its canvas, anchored position the point's place in the main camera's
  // view scaled to the canvas. Without a camera in the active scene or an
  // enclosing canvas it raises NullReferenceException.
  static void PositionFromWorldPosition(engine::RectTransform& rectTransform, const engine::Vector3& worldPos);
};

}  // namespace bc::shell
