/*
 * Fires ValueD ring-shaped waves around the hero, spread over several calls. The entry itself
 * holds the progress: WaitingIndex counts the waves fired and WaitingTIme the pause since the last
 * one. ActiveSkill returns false until the final wave is out, and then clears both for the next
 * cast.
 */
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"
#include "sim/weapons/skill_shapes.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {
namespace {

// 0.2 seconds between waves: a wave fires once the wait has passed this.
constexpr FP kWaveGap = FP::FromRaw(13106);

// ElapsedTime is cleared only here, at the end of a cast. Between waves it stays at or above
// PointTime, so the opening wait is not repeated.
void ResetWaves(PlayerSkillData& e) {
  e.WaitingTIme = FP::_0;
  e.ElapsedTime = FP::_0;
  e.WaitingIndex = 0;
}

}  // namespace

bool W_000003::PlaySkill(fw::Frame& f) const { return PlayClipSkill(f, [](const WeaponTurn&) {}, nullptr); }

bool W_000003::ActiveSkill(fw::Frame& f, PlayerSkillData& e) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  if (SkillShapes::WaitForPoint(f, e)) return false;
  if (!(e.ValueD > FP::_0)) {
    ResetWaves(e);
    return true;
  }
  // The first wave skips this pause. With DeltaTime 0.0625 the wave's own call leaves 0.0625,
  // three waiting calls bring it to 0.25, and the fourth call fires.
  if (e.WaitingIndex >= 1 && e.WaitingTIme <= kWaveGap) {
    e.WaitingTIme = e.WaitingTIme + f.DeltaTime;
    return false;
  }
  const FPVector2 p0 = turn->HeroPosition();
  // Raised here rather than in PlaySkill, so each wave starts its own effect at the hero's current
  // position.
  f.RaiseEvent(EventSpawnActiveSkillEffect{
      .CharacterEntityRef = turn->Hero, .StartPos = p0, .TargetPos = p0 + turn->AimDirection().Normalized(), .MoveDuration = FP::_0});
  const FP s = SkillShapes::Scale(f, e);
  const FP outer = SkillShapes::Half(e.ValueA * s);
  const FP inner = SkillShapes::Half(e.ValueB * s);
  // An enemy whose hit circle lies wholly inside the inner radius is spared.
  std::vector<EntityRef> kept;
  for (const EntityRef x : SkillShapes::InCircle(f, p0, outer, MaskType::Enemy)) {
    const auto* m = f.TryGet<EnemyModel>(x);
    if (m == nullptr || WeaponTargets::IsDead(f, x)) continue;
    // With inner 3 and an enemy 2.5 away, a hit range of 0.6 reaches 3.1 and is struck, while 0.4
    // reaches 2.9 and is spared.
    if (FPVector2::Distance(WeaponTargets::PositionOf(f, x), p0) + m->OriginHitColliderRange >= inner) kept.push_back(x);
  }
  EventSystemContainer::UpdateAll_EnemyHit(f, e.MPlayerRef, kept);
  for (const EntityRef x : kept) SkillShapes::SkillHit(*turn, e, x, e.ValueC);
  std::vector<EntityRef> broken;
  for (const EntityRef p : SkillShapes::InCircle(f, p0, outer, MaskType::BreakableProjectile)) {
    const auto* collider = f.TryGet<fw::PhysicsCollider2D>(p);
    // A projectile without a collider is treated as a point.
    const FP radius = collider != nullptr ? collider->Radius : FP::_0;
    if (FPVector2::Distance(WeaponTargets::PositionOf(f, p), p0) + radius >= inner) broken.push_back(p);
  }
  SkillShapes::ClearProjectiles(f, broken);
  turn->Haptic(HapticPulse::L);
  e.WaitingTIme = FP::_0;
  e.WaitingIndex += 1;
  // With ValueD 3 the index is 1 and 2 after the first two waves, which go on, and 3 after the
  // last, which ends the cast.
  if (FP(e.WaitingIndex) < e.ValueD) {
    e.WaitingTIme = e.WaitingTIme + f.DeltaTime;
    return false;
  }
  ResetWaves(e);
  return true;
}

}  // namespace bc::sim
