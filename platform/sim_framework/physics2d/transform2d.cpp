/*
 * Rotates the local offset first, then translates it by Position.
 */
#include "platform/sim_framework/physics2d/transform2d.h"

namespace bc::fw {

FPVector2 Transform2D::RotatedPoint(FPVector2 local) const { return Position + FPVector2::Rotate(local, Rotation); }

}  // namespace bc::fw
