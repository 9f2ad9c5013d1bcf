/*
 * Gives the weapon a normal attack that is stronger under a shield, and a skill that strikes a
 * circle ahead of the hero, pulling in and stunning the survivors. The skill grows as it is used:
 * survivors raise ValueG on the entry, which adds to the damage of later casts. Shields feed both
 * attacks through ShieldCount.
 */
#include "data/tables/sound_enums.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"
#include "sim/statuses/status_ops.h"
#include "sim/weapons/skill_shapes.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {

bool W_000005::PlayAttack(fw::Frame& f) const {
  return PlayActionPointStrike(f, [&] { PlayAttackAction(f); }, nullptr);
}

bool W_000005::PlayAttackAction(fw::Frame& f) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  const auto* passive = SkillLookup::GetPassiveSkillData(f, turn->B.Globals().Players[turn->B.Globals().PlayerTurn]);
  for (int j = c.CurrentAttackIdx; j < turn->TargetCount(); ++j) {
    const EntityRef t = turn->Target(j);
    if (WeaponTargets::IsMissing(f, t) || WeaponTargets::IsDead(f, t)) continue;
    const DamageInfo d = turn->Roll(false);
    // The passive raises the roll in proportion: 100 with ValueC 0.25 becomes 125. The roll is
    // made per target here, unlike in the skill.
    FP v = d.DamageValue;
    // The passive's bonus holds while the turn's player has a shield.
    if (passive != nullptr && turn->W.ShieldCount > FP::_0) v = v + passive->ValueC * v;
    turn->RaiseWeaponHit(t);
    turn->Damage(t, d, v, turn->Cm.MPlayerRef, false);
    c.HitCount += 1;
    turn->RaiseHitCount();
  }
  c.NormalAttackTermDelayTimer.Reset();
  return true;
}

bool W_000005::PlaySkill(fw::Frame& f) const {
  return PlayClipSkill(
      f,
      [&](const WeaponTurn& turn) {
        const FPVector2 from = turn.HeroPosition();
        f.RaiseEvent(EventSpawnActiveSkillEffect{
            .CharacterEntityRef = turn.Hero, .StartPos = from, .TargetPos = from + turn.AimDirection().Normalized(), .MoveDuration = FP::_0});
        f.RaiseEvent(EventPlayEffect{.ClipName = static_cast<std::int32_t>(data::ESoundSfx::ingame_tovik_oni_ultimate)});
      },
      nullptr);
}

bool W_000005::ActiveSkill(fw::Frame& f, PlayerSkillData& e) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  if (SkillShapes::WaitForPoint(f, e)) return false;
  const FP s = SkillShapes::Scale(f, e);
  const FPVector2 p0 = turn->HeroPosition();
  const FPVector2 reach = (turn->AimDirection().Normalized() * e.ValueA) * s;
  const FP radius = SkillShapes::Half(e.ValueA * s);
  // Half the reach is also the radius, so the circle's edge touches the hero. With ValueA 6 and s
  // 1, the centre is 3 ahead, the radius 3 and the far edge 6 away.
  const FPVector2 center = p0 + FPVector2(SkillShapes::Half(reach.X), SkillShapes::Half(reach.Y));
  const auto found = SkillShapes::InCircle(f, center, radius, MaskType::Enemy);
  EventSystemContainer::UpdateAll_EnemyHit(f, e.MPlayerRef, found);
  // Stands outside the check below, so the cast is reported even when it finds no enemy.
  EventSystemContainer::UpdateAll_ActiveSkill(f, e.MPlayerRef);
  if (!found.empty()) {
    turn->RaiseBigAttackSuccess(turn->DirectionTo(found[0]));
    // One damage record serves every target of the cast.
    const DamageInfo d = turn->Roll(true);
    // With ValueB 2, ValueG 0.5, ValueH 0.25 and two shields the factor is 3, so a roll of 100
    // deals 300. It is fixed before the loop, so growth of ValueG during this cast counts from the
    // next one.
    const FP v = (e.ValueB + e.ValueG + e.ValueH * turn->W.ShieldCount) * d.DamageValue;
    for (const EntityRef x : found) {
      // The list was taken before the hooks and the earlier hits ran, so each target's state is
      // looked at again.
      if (WeaponTargets::IsMissing(f, x) || WeaponTargets::IsDead(f, x)) continue;
      turn->RaiseWeaponHit(x);
      turn->Damage(x, d, v, e.MPlayerRef, true);
      turn->B.AddQuestData(e.MPlayerRef, FP::_1, data::EQuestType::Oni_ActiveSkillStunCount);
      // Enemies killed by the hit have already counted for the quest, but they are not grabbed or
      // stunned and do not raise ValueG.
      if (WeaponTargets::IsDead(f, x)) continue;
      EnemyModelOps::SetGrabInfo(f, x, e.ValueC, center);
      StatusOps::AddEnemyStatus(f, x, e.ValueD, e.ValueE, FP::_0);
      // The limit is tested before adding, so the value can end above 1: from 0.75 a ValueF of 0.5
      // gives 1.25, and growth stops there.
      if (e.ValueG < FP::_1) e.ValueG = e.ValueG + e.ValueF;
    }
  }
  SkillShapes::ClearProjectiles(f, SkillShapes::InCircle(f, center, radius, MaskType::BreakableProjectile));
  return SkillShapes::UsualEnd(*turn, e);
}

}  // namespace bc::sim
