#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/sim_framework/physics2d/shape2d.h"

namespace bc::fw {

// The collision shape of an entity, placed by the entity's Transform2D: the
// offset turns with the transform, a box turns by the transform's rotation
// plus its own. Laid out without padding so frame bytes hash the same on
// every device.
struct PhysicsCollider2D {
  FPVector2 Offset;          // from the transform's position, in the transform's frame
  FPVector2 Extents;         // box: half extents along the box's own axes
  FP Radius;                 // circle radius
  FP Rotation;               // box: radians, counter-clockwise, on top of the transform's
  ShapeType2D Shape = ShapeType2D::None;
  int32_t Layer = 0;         // 0..31, see PhysicsLayers2D
  uint32_t Callbacks = 0;    // PhysicsCallbacks2D flags the entity is registered for
  int32_t IsTrigger = 0;     // 32-bit boolean: a trigger reports contacts and is never pushed

  static PhysicsCollider2D CreateCircle(FP radius, int32_t layer = 0, bool isTrigger = false,
                                        FPVector2 offset = {});
  static PhysicsCollider2D CreateBox(FPVector2 extents, FP rotation = FP::_0, int32_t layer = 0,
                                     bool isTrigger = false, FPVector2 offset = {});

  bool Trigger() const { return IsTrigger != 0; }
};

static_assert(std::is_trivially_copyable_v<PhysicsCollider2D>);
static_assert(sizeof(PhysicsCollider2D) == 64, "no padding bytes in frame state");

}  // namespace bc::fw
