#pragma once

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/tween/object_target.h"
#include "shell/Etc/custom_tweener.h"

namespace bc::shell {

// A tweener that animates an object's placement: `target`, or its own
// object when none is set. `resetParam` holds the value saved for the
// editor preview: the world position or the local scale.
class TransformTweener : public CustomTweener {
 public:
  engine::tween::ObjectTarget target;
  engine::Vector3 resetParam;

  void Awake() override { target.Resolve(gameObject()); }
  void RemapReferences(const engine::CloneMap& map) override { target.Remap(map); }

 protected:
  enum class SavedValue { WorldPosition, LocalScale };
  explicit TransformTweener(SavedValue saved) : saved_(saved) {}

  // The target; InvalidOperationException when it is gone or its path names no object.
  engine::GameObject& RequireTarget();
  void SaveResetParam() override;
  void RestoreResetParam() override;
  void CopyConfigurationInto(TransformTweener& copy) const;

 private:
  SavedValue saved_;
};

}  // namespace bc::shell
