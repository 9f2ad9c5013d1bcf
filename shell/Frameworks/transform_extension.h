#pragma once

#include "platform/engine/scene/game_object.h"

namespace bc::shell::TransformExtension {

// Back to the parent's origin: no offset, no rotation, unit scale.
inline void Reset(engine::Transform& e) {
  e.localPosition = {};
  e.localRotation = engine::Quaternion::identity();
  e.localScale = {1, 1, 1};
}

}  // namespace bc::shell::TransformExtension
