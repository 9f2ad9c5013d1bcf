/*
 * Keeps a line's points in a vector whose length is the point count, with checked access to single
 * points and a copy of the whole line for a cloned object.
 */
#include "platform/engine/render/line_renderer.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"

namespace bc::engine {

void LineRenderer::set_positionCount(int count) {
  if (count < 0) throw core::ArgumentOutOfRangeException("A line cannot have a negative number of points.");
  positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::CheckIndex(int index) const {
  // Tested while still signed, because a negative index cast to std::size_t would become huge.
  // With 3 points, index 2 passes and 3 throws.
  if (index < 0 || index >= positionCount()) {
    throw core::ArgumentOutOfRangeException("Point " + std::to_string(index) + " is outside the line's " +
                                            std::to_string(positionCount()) + " points.");
  }
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  CheckIndex(index);
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index);
  return positions_[static_cast<std::size_t>(index)];
}

// The span must not view this line's own vector, since assign forbids a range into itself.
void LineRenderer::SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }

Component& LineRenderer::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<LineRenderer>();
  CopyRendererInto(copy);
  copy.startWidth = startWidth;
  copy.endWidth = endWidth;
  copy.startColor = startColor;
  copy.endColor = endColor;
  copy.useWorldSpace = useWorldSpace;
  copy.positions_ = positions_;
  return copy;
}

}  // namespace bc::engine
