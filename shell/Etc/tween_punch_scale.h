#pragma once

#include <cstdint>

#include "platform/engine/scene/vector3.h"
#include "shell/Etc/transform_tweener.h"

namespace bc::shell {

// Punches the target's local scale by `strength`, with full elasticity.
class TweenPunchScale : public TransformTweener {
 public:
  engine::Vector3 strength{0.2f, 0.2f, 0};
  std::int32_t vibrato = 10;

  TweenPunchScale() : TransformTweener(SavedValue::LocalScale) {}
  engine::Component& CloneInto(engine::GameObject& copy) const override;

 protected:
  std::shared_ptr<engine::tween::Tween> BuildTween() override;
};

}  // namespace bc::shell
