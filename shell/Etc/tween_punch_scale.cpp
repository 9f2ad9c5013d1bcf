/*
 * Builds a scale punch from `strength` exactly as configured, axis by axis; the default (0.2, 0.2,
 * 0) gives the z axis no punch.
 */
#include "shell/Etc/tween_punch_scale.h"

#include "platform/engine/tween/tweens.h"

namespace bc::shell {

std::shared_ptr<engine::tween::Tween> TweenPunchScale::BuildTween() {
  return engine::tween::PunchScale(RequireTarget(), strength, duration, vibrato, 1);
}

engine::Component& TweenPunchScale::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<TweenPunchScale>();
  CopyConfigurationInto(made);
  made.strength = strength;
  made.vibrato = vibrato;
  return made;
}

}  // namespace bc::shell
