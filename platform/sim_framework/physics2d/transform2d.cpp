#include "platform/sim_framework/physics2d/transform2d.h"

namespace bc::fw {

FPVector2 Transform2D::TransformPoint(FPVector2 local) const {
  // An unturned or zero offset needs no sine and cosine.
  if (local == FPVector2{} || Rotation == FP::_0) return Position + local;
  return Position + FPVector2::Rotate(local, Rotation);
}

}  // namespace bc::fw
