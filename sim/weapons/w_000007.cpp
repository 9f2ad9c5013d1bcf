/*
 * Strikes all living enemies in a circle around the hero with one shared damage roll. PlaySkill
 * raises the effect, and ActiveSkill does the strike in one call after the point time.
 */
#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"
#include "sim/weapons/skill_shapes.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {

bool W_000007::PlaySkill(fw::Frame& f) const {
  return PlayClipSkill(
      f,
      [&](const WeaponTurn& turn) {
        const FPVector2 at = turn.HeroPosition();
        // Start and target are the same point because the blast has no direction.
        f.RaiseEvent(EventSpawnActiveSkillEffect{.CharacterEntityRef = turn.Hero, .StartPos = at, .TargetPos = at, .MoveDuration = FP::_0});
      },
      nullptr);
}

bool W_000007::ActiveSkill(fw::Frame& f, PlayerSkillData& e) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  if (SkillShapes::WaitForPoint(f, e)) return false;
  const FPVector2 p0 = turn->HeroPosition();
  // ValueA is a diameter: with ValueA 5 and scale 2 the radius is 5.
  const FP radius = SkillShapes::Half(e.ValueA * SkillShapes::Scale(f, e));
  const auto found = SkillShapes::InCircle(f, p0, radius, MaskType::Enemy);
  EventSystemContainer::UpdateAll_EnemyHit(f, e.MPlayerRef, found);
  EventSystemContainer::UpdateAll_ActiveSkill(f, e.MPlayerRef);
  if (!found.empty()) {
    // The event takes a single direction, that of the first enemy found, so the list must not be
    // empty here.
    turn->RaiseBigAttackSuccess(turn->DirectionTo(found[0]));
    const DamageInfo d = turn->Roll(true);  // one record for every target
    const FP v = e.ValueB * d.DamageValue;
    for (const EntityRef x : found) {
      if (WeaponTargets::IsMissing(f, x) || WeaponTargets::IsDead(f, x)) continue;
      turn->RaiseWeaponHit(x);
      turn->Damage(x, d, v, e.MPlayerRef, true);
    }
  }
  // Projectiles in the circle are broken even when no enemy was found.
  SkillShapes::ClearProjectiles(f, SkillShapes::InCircle(f, p0, radius, MaskType::BreakableProjectile));
  return SkillShapes::UsualEnd(*turn, e);
}

}  // namespace bc::sim
