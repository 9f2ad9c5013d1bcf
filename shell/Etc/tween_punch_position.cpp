/*
 * Builds a position punch whose offset comes from a direction and a separate strength, so the
 * length of `direction` does not change how far the target is thrown.
 */
#include "shell/Etc/tween_punch_position.h"

#include <cmath>

#include "platform/engine/tween/tweens.h"

namespace bc::shell {

namespace {

// Too short a direction has no usable way to point: no punch at all.
constexpr double kShortestDirection = 1e-5;

// Scales the direction to the length `strength`: (3, 4, 0) has length 5, so a strength of 2 gives
// a scale of 0.4 and the offset (1.2, 1.6, 0). A negative strength points the other way.
engine::Vector3 Punch(const engine::Vector3& direction, float strength) {
  const double length = std::sqrt(static_cast<double>(direction.x) * direction.x +
                                  static_cast<double>(direction.y) * direction.y +
                                  static_cast<double>(direction.z) * direction.z);
  // Also keeps a zero direction from causing a division by zero below.
  if (length <= kShortestDirection) return {};
  const double scale = strength / length;
  return {static_cast<float>(direction.x * scale), static_cast<float>(direction.y * scale),
          static_cast<float>(direction.z * scale)};
}

}  // namespace

std::shared_ptr<engine::tween::Tween> TweenPunchPosition::BuildTween() {
  return engine::tween::PunchPosition(RequireTarget(), Punch(direction, strength), duration, vibrato, 1, false);
}

engine::Component& TweenPunchPosition::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<TweenPunchPosition>();
  CopyConfigurationInto(made);
  made.strength = strength;
  made.direction = direction;
  made.vibrato = vibrato;
  return made;
}

}  // namespace bc::shell
