/*
 * Copies a target's position to the moved object late in each frame, and does nothing while
 * following is off or either object is gone.
 */
#include "battle/scene/follow_camera.h"

#include <algorithm>

#include "platform/engine/scene/prefab.h"
#include "platform/engine/tween/tween_fields.h"

namespace bc::battle {

void FollowCamera::LateUpdate() {
  if (!IsFollow) return;
  engine::GameObject* moved = moveTarget.Resolve(gameObject());
  const engine::GameObject* target = Target.Get();
  if (moved == nullptr || target == nullptr) return;
  const engine::Vector3 at = target->position();
  // A target at (12.5, -3) puts the moved object at (10, -3, -10); the target's own z is ignored.
  moved->transform().localPosition = {std::clamp(at.x, -kFieldBound, kFieldBound),
                                      std::clamp(at.y, -kFieldBound, kFieldBound), kDepth};
}

void RegisterFollowCameraComponent() {
  engine::PrefabComponents::Register("FollowCamera", [](engine::GameObject& o, const core::Json& j) {
    engine::tween::ReadTargetField(j, "moveTarget", o.AddComponent<FollowCamera>().moveTarget);
  });
}

}  // namespace bc::battle
