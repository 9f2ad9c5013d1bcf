/*
 * Builds the hit areas of weapon skills and carries the steps their effects share. An effect waits
 * for its point time, queries a box or circle for entities, hits the enemies, breaks the
 * projectiles and then closes with a pulse and a timer reset. Sizes grow with the player's skill
 * scale.
 */
#include "sim/weapons/skill_shapes.h"

#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

std::vector<EntityRef> Entities(const std::vector<fw::Hit2D>& hits) {
  std::vector<EntityRef> out;
  out.reserve(hits.size());
  for (const auto& h : hits) out.push_back(h.Entity);
  return out;
}

}  // namespace

FP SkillShapes::Scale(fw::Frame& f, const PlayerSkillData& e) {
  const int slot = e.MPlayerRef.Slot();
  // This keeps the index below within the player slots. Scale 0 shrinks a shape built from it to
  // zero size.
  if (slot < 0 || slot >= kPlayerSlots) return FP::_0;
  return BattleFrame::Of(f).Globals().PlayerWeaponStats[slot].ActiveSkillScaleRate;
}

SkillBox SkillShapes::FanBox(const WeaponTurn& turn, const PlayerSkillData& e, FP offsetDegrees) {
  const FP s = Scale(turn.B, e);
  const FPVector2 aim = turn.AimDirection();
  const FP r = offsetDegrees * FP::Deg2Rad;
  const FP cos = fw::FPMath::Cos(r);
  const FP sin = fw::FPMath::Sin(r);
  // Turns the aim counter-clockwise, so (1, 0) at 90 degrees becomes (0, 1). The result is
  // normalised so that the aim's own length cannot stretch the reach.
  const FPVector2 v(aim.X * cos - aim.Y * sin, aim.X * sin + aim.Y * cos);
  const FPVector2 n = v.Normalized();
  const FPVector2 back = turn.Cm.StartPos - turn.Cm.NextPos;
  const FP theta = fw::FPMath::Atan2(back.Y, back.X) * FP::Rad2Deg;
  SkillBox box;
  box.Direction = n;
  box.HalfExtents = FPVector2(Half(e.ValueB * s), Half(e.ValueA * s));
  const FPVector2 reach = (n * e.ValueA) * s;
  // With ValueA 4 and s 1.5 the reach is 6, so the centre lies 3 ahead of the hero and the half
  // length of 3 covers 0 to 6.
  box.Center = turn.HeroPosition() + FPVector2(Half(reach.X), Half(reach.Y));
  // The box's length lies on its local Y axis, hence the 90 degrees taken off. When back points
  // along +Y, theta is 90 and the unturned box gets rotation 0.
  box.Rotation = (theta + offsetDegrees) * FP::Deg2Rad - FP(90) * FP::Deg2Rad;
  return box;
}

std::vector<EntityRef> SkillShapes::InBox(fw::Frame& f, const SkillBox& box, MaskType mask) {
  return Entities(fw::Physics2D::OverlapBox(f, box.Center, box.HalfExtents, box.Rotation, Tools::GetMask(mask)));
}

std::vector<EntityRef> SkillShapes::InCircle(fw::Frame& f, FPVector2 center, FP radius, MaskType mask) {
  return Entities(fw::Physics2D::OverlapCircle(f, center, radius, Tools::GetMask(mask)));
}

void SkillShapes::ClearProjectiles(fw::Frame& f, const std::vector<EntityRef>& projectiles) {
  for (const EntityRef p : projectiles) WeaponHitRules::Current().DestroyProjectile(f, p);
}

bool SkillShapes::WaitForPoint(fw::Frame& f, PlayerSkillData& e) {
  // The test comes before the time is added: with PointTime 0.5 and DeltaTime 0.25, two calls wait
  // and the third goes on.
  if (!(e.ElapsedTime < e.PointTime)) return false;
  e.ElapsedTime = e.ElapsedTime + f.DeltaTime;
  return true;
}

bool SkillShapes::UsualEnd(const WeaponTurn& turn, PlayerSkillData& e) {
  turn.Haptic(HapticPulse::L);
  // Without this reset the next cast would skip its wait for PointTime.
  e.ElapsedTime = FP::_0;
  return true;
}

void SkillShapes::SkillHit(const WeaponTurn& turn, const PlayerSkillData& e, EntityRef x, FP factor) {
  const DamageInfo d = turn.Roll(true);
  turn.RaiseWeaponHit(x);
  turn.Damage(x, d, factor * d.DamageValue, e.MPlayerRef, true);
}

}  // namespace bc::sim
