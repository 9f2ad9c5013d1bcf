/*
 * Builds circle and box colliders on top of the struct's defaults. Callbacks stays 0, so the
 * entity gets no contact events until flags are set.
 */
#include "platform/sim_framework/physics2d/physics_collider2d.h"

namespace bc::fw {

PhysicsCollider2D PhysicsCollider2D::CreateCircle(FP radius, int32_t layer, bool isTrigger, FPVector2 offset) {
  PhysicsCollider2D c;
  c.Shape = ShapeType2D::Circle;
  c.Radius = radius;
  c.Layer = layer;
  c.IsTrigger = isTrigger ? 1 : 0;
  c.Offset = offset;
  return c;
}

PhysicsCollider2D PhysicsCollider2D::CreateBox(FPVector2 extents, FP rotation, int32_t layer, bool isTrigger,
                                               FPVector2 offset) {
  PhysicsCollider2D c;
  c.Shape = ShapeType2D::Box;
  // Half extents: {2, 1} makes a box 4 wide and 2 high.
  c.Extents = extents;
  c.Rotation = rotation;
  c.Layer = layer;
  c.IsTrigger = isTrigger ? 1 : 0;
  c.Offset = offset;
  return c;
}

}  // namespace bc::fw
