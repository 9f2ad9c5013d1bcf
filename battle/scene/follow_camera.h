#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/tween/object_target.h"

namespace bc::battle {

// Keeps the camera over a followed object. After every other update of a
// frame, while following, the moved object's local position becomes the
// target's world x and y, each held within the battle field's +-10, at the
// camera depth -10.
class FollowCamera : public engine::Component {
 public:
  static constexpr float kFieldBound = 10;
  static constexpr float kDepth = -10;

  bool IsFollow = false;
  engine::ObjectRef<engine::GameObject> Target;
  // The object that is moved: set directly or by a path from this object
  // (this object itself when neither is given).
  engine::tween::ObjectTarget moveTarget;

  void LateUpdate() override;
};

// Lets object templates carry "FollowCamera" (field "moveTarget", a child path).
void RegisterFollowCameraComponent();

}  // namespace bc::battle
