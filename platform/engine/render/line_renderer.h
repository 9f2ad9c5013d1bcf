#pragma once

#include <span>
#include <vector>

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/color.h"

namespace bc::engine {

// Draws a line through a list of points, its width and colour blending from
// the first point to the last. The points are world positions, or local to
// the object when useWorldSpace is false.
class LineRenderer : public Renderer, public ICloneableComponent {
 public:
  float startWidth = 1;
  float endWidth = 1;
  Color startColor;
  Color endColor;
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin or drops points from the end; a
  // negative count is an argument error.
  void set_positionCount(int count);
  // An index outside 0..positionCount-1 is an argument error.
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  // Replaces every point (the count becomes the list's length).
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }

  Component& CloneInto(GameObject& target) const override;

 private:
  void CheckIndex(int index) const;
  std::vector<Vector3> positions_;
};

}  // namespace bc::engine
