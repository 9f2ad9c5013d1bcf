#pragma once

#include <string>

#include "platform/engine/scene/object.h"
#include "shell/Etc/transform_tweener.h"

namespace bc::shell {

// Moves the target's world position to where the object `to` is (x and y,
// read when the tween is built) at depth `z`.
class TweenTargetMover : public TransformTweener {
 public:
  engine::ObjectRef<engine::GameObject> to;
  // Where `to` is, as a child path below this object, for templates.
  std::string toPath;
  float z = 0;

  TweenTargetMover() : TransformTweener(SavedValue::WorldPosition) {}
  engine::Component& CloneInto(engine::GameObject& copy) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  std::shared_ptr<engine::tween::Tween> BuildTween() override;
};

}  // namespace bc::shell
