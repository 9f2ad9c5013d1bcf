#pragma once

#include "platform/engine/scene/quaternion.h"
#include "platform/engine/scene/vector3.h"

namespace bc::engine {

// Local placement of an object relative to its parent: scaled first, then
// turned, then moved.
struct Transform {
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1, 1, 1};

  // Turns the object about its own forward (z) axis, after its present turn.
  void TurnAboutForward(float degrees) {
    localRotation = localRotation * Quaternion::AngleAxis(degrees, {0, 0, 1});
  }
};

}  // namespace bc::engine
