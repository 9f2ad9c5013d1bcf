#pragma once

#include <array>

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/vector2.h"

namespace bc::engine {

// The rectangle of a UI element, laid out in its parent's rectangle: the
// anchors are fractions of the parent's size, the offsets canvas units from
// the anchored corners. The element without a parent rectangle is its
// canvas, whose rectangle the Canvas component sizes.
class RectTransform : public Component, public ICloneableComponent {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 offsetMin;
  Vector2 offsetMax;

  // Anchored position and size between the anchors, with the pivot at the centre.
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const;
  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 size);
  // Anchors 0 to 1 with no offsets: the element covers its parent.
  void Stretch();

  // The rectangle's lower-left and upper-right corners in canvas units.
  std::array<Vector2, 2> CanvasRect() const;
  // Corners in world units (canvas units times the canvas's scale factor),
  // clockwise from the lower left: lower left, upper left, upper right, lower right.
  std::array<Vector2, 4> GetWorldCorners() const;

  Component& CloneInto(GameObject& target) const override;

 private:
  const RectTransform* ParentRect() const;
};

}  // namespace bc::engine
