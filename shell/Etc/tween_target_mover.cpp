/*
 * Builds a move whose end point is fixed when the tween is built: a destination that moves later
 * is not followed.
 */
#include "shell/Etc/tween_target_mover.h"

#include "platform/core/errors.h"
#include "platform/engine/tween/tweens.h"

namespace bc::shell {

std::shared_ptr<engine::tween::Tween> TweenTargetMover::BuildTween() {
  // The found object is kept in `to`, so the path is searched again only once that reference is
  // empty.
  if (!to && !toPath.empty()) to = engine::ObjectRef<engine::GameObject>(engine::tween::FindByPath(gameObject(), toPath));
  engine::GameObject* destination = to.Get();
  if (destination == nullptr) {
    throw core::InvalidOperationException("The target mover on '" + gameObject().name() + "' has nowhere to move to.");
  }
  const engine::Vector3 there = destination->position();
  // Depth comes from the field, not the destination: one at (3, 4, 9) with z 0 gives (3, 4, 0).
  return engine::tween::MoveTo(RequireTarget(), engine::Vector3{there.x, there.y, z}, duration);
}

engine::Component& TweenTargetMover::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<TweenTargetMover>();
  CopyConfigurationInto(made);
  made.to = to;
  made.toPath = toPath;
  made.z = z;
  return made;
}

void TweenTargetMover::RemapReferences(const engine::CloneMap& map) {
  TransformTweener::RemapReferences(map);
  // Points the reference at whatever the map gives for the old destination; toPath needs no
  // mapping, being relative to this object.
  to = engine::ObjectRef<engine::GameObject>(map.Map(to.Get()));
}

}  // namespace bc::shell
