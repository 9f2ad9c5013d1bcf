/*
 * Builds a move to `to` from wherever the target stands when the tween is built, and copies that
 * destination to clones.
 */
#include "shell/Etc/tween_mover.h"

#include "platform/engine/tween/tweens.h"

namespace bc::shell {

std::shared_ptr<engine::tween::Tween> TweenMover::BuildTween() {
  return engine::tween::MoveTo(RequireTarget(), to, duration);
}

engine::Component& TweenMover::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<TweenMover>();
  CopyConfigurationInto(made);
  made.to = to;
  return made;
}

}  // namespace bc::shell
