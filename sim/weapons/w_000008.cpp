/*
 * Strikes the living targets in the turn's list from the current attack index on, then heals the
 * hero. The skill queries no shape of its own and finishes in one call at the clip's action point.
 */
#include "sim/heroes/character_model_ops.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"
#include "sim/weapons/skill_shapes.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {

bool W_000008::PlaySkill(fw::Frame& f) const {
  // The effect completes in one call, so its result is not needed.
  return PlayActionPointStrike(
      f, [&] { PlaySkillAction(f); },
      [&](const WeaponTurn& turn) {
        EventSystemContainer::UpdateAll_ActiveSkill(f, turn.Player);
        f.RaiseEvent(EventCharacterSkillEnd{.CharacterEntityRef = turn.Hero});
      });
}

bool W_000008::ActiveSkill(fw::Frame& f, PlayerSkillData& e) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  // Taken once from the first target, so the success events of all hits share this direction.
  const FPVector2 dir = turn->DirectionTo(turn->Target(c.CurrentAttackIdx));
  for (int j = c.CurrentAttackIdx; j < turn->TargetCount(); ++j) {
    const EntityRef t = turn->Target(j);
    if (WeaponTargets::IsMissing(f, t) || WeaponTargets::IsDead(f, t) || !WeaponTargets::HasHealth(f, t)) continue;
    const DamageInfo d = turn->Roll(true);
    // ValueA is a bonus on top of the full roll: 100 with ValueA 0.5 deals 150.
    turn->Damage(t, d, d.DamageValue + e.ValueA * d.DamageValue, turn->Cm.MPlayerRef, true);
    c.HitCount += 1;
    turn->RaiseHitCount();
    turn->Haptic(HapticPulse::L);
    turn->RaiseBigAttackSuccess(dir);
  }
  // Heals once per cast, however many targets were hit, even none.
  if (e.ValueB > FP::_0) CharacterModelOps::Heal_Rate(f, turn->Cm, e.ValueB);
  return true;
}

}  // namespace bc::sim
