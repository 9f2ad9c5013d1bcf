#pragma once

#include <cstdint>

#include "platform/engine/scene/vector3.h"
#include "shell/Etc/transform_tweener.h"

namespace bc::shell {

// Punches the target's position along `direction` (normalised) by `strength`,
// with full elasticity and no snapping.
class TweenPunchPosition : public TransformTweener {
 public:
  float strength = 1;
  engine::Vector3 direction{0, 1, 0};
  std::int32_t vibrato = 10;

  TweenPunchPosition() : TransformTweener(SavedValue::WorldPosition) {}
  engine::Component& CloneInto(engine::GameObject& copy) const override;

 protected:
  std::shared_ptr<engine::tween::Tween> BuildTween() override;
};

}  // namespace bc::shell
