#pragma once

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"

namespace bc::shell {

// One queued or running camera move: the container's child holding the
// move's animations, and whether each animation goes back to its start when done.
class CameraMovementInfo {
 public:
  engine::ObjectRef<engine::GameObject> Movement;
  bool IsRewind = false;
};

}  // namespace bc::shell
