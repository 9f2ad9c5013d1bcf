#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::fw {

// Where an entity is on the 2D battlefield. The teleport marks name the
// frame in which the position or rotation last jumped, so views place the
// entity there instead of sliding it.
struct Transform2D {
  FPVector2 Position;
  FP Rotation;                        // radians, counter-clockwise
  int32_t PositionTeleportFrame = -1;  // -1: never teleported
  int32_t RotationTeleportFrame = -1;

  static Transform2D Create(FPVector2 position, FP rotation = FP::_0) { return {position, rotation}; }

  // Sets the position (and rotation) and marks the jump on `frameNumber`.
  void Teleport(int32_t frameNumber, FPVector2 position) {
    Position = position;
    PositionTeleportFrame = frameNumber;
  }
  void Teleport(int32_t frameNumber, FPVector2 position, FP rotation) {
    Teleport(frameNumber, position);
    Rotation = rotation;
    RotationTeleportFrame = frameNumber;
  }
  bool IsPositionTeleported(int32_t frameNumber) const { return PositionTeleportFrame == frameNumber; }
  bool IsRotationTeleported(int32_t frameNumber) const { return RotationTeleportFrame == frameNumber; }

  // A point given in the entity's own frame, in world coordinates. Inline:
  // the physics places every collider this way several times a tick, and
  // an unturned or zero offset needs no sine and cosine.
  FPVector2 TransformPoint(FPVector2 local) const {
    if (local == FPVector2{} || Rotation == FP::_0) return Position + local;
    return RotatedPoint(local);
  }

 private:
  FPVector2 RotatedPoint(FPVector2 local) const;
};

static_assert(std::is_trivially_copyable_v<Transform2D>);
static_assert(sizeof(Transform2D) == 32, "no padding bytes in frame state");

}  // namespace bc::fw
