#pragma once

#include "platform/engine/scene/vector3.h"
#include "shell/Etc/transform_tweener.h"

namespace bc::shell {

// Moves the target's world position to `to`.
class TweenMover : public TransformTweener {
 public:
  engine::Vector3 to;

  TweenMover() : TransformTweener(SavedValue::WorldPosition) {}
  engine::Component& CloneInto(engine::GameObject& copy) const override;

 protected:
  std::shared_ptr<engine::tween::Tween> BuildTween() override;
};

}  // namespace bc::shell
