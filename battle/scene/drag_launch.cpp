/*
 * Judges a released drag in fixed point, in order of cost: length first, then the hero's presence,
 * then a ray against the walls.
 */
#include "battle/scene/drag_launch.h"

#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/state/battle_frame.h"

namespace bc::battle {

fw::FP DragLaunch::Length(fw::FPVector2 v) { return fw::FPMath::Sqrt(v.X * v.X + v.Y * v.Y); }

LaunchVerdict DragLaunch::Check(const fw::Frame& frame, fw::FPVector2 start, fw::FPVector2 current) {
  const auto& battle = sim::BattleFrame::Of(frame);
  const fw::FPVector2 drag = current - start;
  const fw::FP length = Length(drag);
  const sim::PlayerWeaponStat weapon = battle.GetCurPlayerWeaponStat();
  // The comparison is strict, so a drag of exactly MinDistance passes.
  if (length < weapon.MinDistance) return LaunchVerdict::TooShort;

  // Past the maximum the hero stops at the maximum, so only that far is tested.
  fw::FPVector2 path = drag;
  // With a maximum of 3, a drag of (0, 5) becomes (0, 3); a shorter drag is kept as it is.
  if (length > weapon.MaxDistance) path = drag.Normalized() * weapon.MaxDistance;

  const auto* hero = frame.TryGet<fw::Transform2D>(battle.GetCurrentCharacterEntity());
  if (hero == nullptr) return LaunchVerdict::NoHero;
  const std::uint32_t walls = fw::Physics2D::GetMask(frame, {"Wall"});
  // The ray starts at the hero, not at the touch point: the drag gives only direction and reach.
  const auto hit = fw::Physics2D::Raycast(frame, hero->Position, path.Normalized(), Length(path),
                                          walls, fw::QueryKinds2D::All);
  return hit ? LaunchVerdict::Wall : LaunchVerdict::Launch;
}

}  // namespace bc::battle
