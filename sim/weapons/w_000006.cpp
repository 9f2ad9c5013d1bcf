#include "sim/heroes/character_model_ops.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"
#include "sim/weapons/skill_shapes.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {
namespace {

// The bonus of wave i: it grows with the wave and the launch distance and
// shrinks the farther the aim target lies from the hero.
FP WaveBonus(const WeaponTurn& turn, const PlayerSkillData& p, int wave, EntityRef aim) {
  const FP t1 = (turn.Cm.CurDistance - turn.W.MinDistance) / (turn.W.MaxDistance - turn.W.MinDistance);
  const PlayerRef turnPlayer = turn.B.Globals().Players[turn.B.Globals().PlayerTurn];
  const FP range = turn.Cm.CurDistance * turn.B.GetTotalStat(turnPlayer, ETotalStat::AttackRange);
  const FP t2 = FPVector2::Distance(WeaponTargets::PositionOf(turn.B, aim), turn.HeroPosition()) / range;
  return p.ValueB * FP(wave + 1) + p.ValueD * t1 + p.ValueC * (FP::_1 - t2);
}

// Strikes every living target of the sector once with the wave's bonus,
// then turns the hero towards the aim target. A normal-attack wave raises
// the hit events and skips dead enemies; a skill wave raises none and
// skips enemies without health left.
void FireWave(const WeaponTurn& turn, const PlayerSkillData& p, int wave, EntityRef aim, bool isSkill) {
  const FP bonus = WaveBonus(turn, p, wave, aim);
  for (int j = 0; j < turn.TargetCount(); ++j) {
    const EntityRef t = turn.Target(j);
    if (WeaponTargets::IsMissing(turn.B, t)) continue;
    if (isSkill ? !WeaponTargets::HasHealth(turn.B, t) : WeaponTargets::IsDead(turn.B, t)) continue;
    if (!isSkill) turn.RaiseWeaponHit(t);
    const DamageInfo d = turn.Roll(isSkill);
    turn.Damage(t, d, d.DamageValue + d.DamageValue * bonus, turn.Cm.MPlayerRef, isSkill);
    turn.C.HitCount += 1;
    turn.B.AddQuestData(turn.Cm.MPlayerRef, FP::_1, data::EQuestType::AttackCount);
    turn.RaiseHitCount();
  }
  const FPVector2 dir = turn.DirectionTo(aim);
  turn.Haptic(HapticPulse::M);
  turn.RaiseAttackSuccess(dir);
}

// Wave i every 0.1 s: fires when the term timer is unset, counts on once
// it has run out. Always false: the caller decides when the waves end.
bool NextWave(fw::Frame& f, const WeaponTurn& turn, const PlayerSkillData& p, EntityRef aim, bool isSkill) {
  auto& c = turn.C;
  if (!c.NormalAttackTermDelayTimer.IsSet()) {
    c.NormalAttackTermDelayTimer = FrameTimer::FromSeconds(f, WeaponDelays::Seconds01());
    FireWave(turn, p, c.CurrentAttackIdx, aim, isSkill);
  }
  if (ClipWindow::Running(f, c.NormalAttackTermDelayTimer)) return false;
  c.NormalAttackTermDelayTimer.Reset();
  c.CurrentAttackIdx += 1;
  return false;
}

}  // namespace

bool W_000006::PlayAttackAction(fw::Frame& f) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  int& i = c.CurrentAttackIdx;
  const auto* p = turn->PassiveAbilityEntry();
  EntityRef aim = EntityRef::None();
  for (int j = turn->TargetCount() - 1; j >= 0 && p != nullptr; --j) {
    if (WeaponTargets::HasHealth(f, turn->Target(j))) {
      aim = turn->Target(j);
      break;
    }
  }
  if (p == nullptr || !(FP(i) < p->ValueA) || aim.IsNone()) {
    c.NormalAttackTermDelayTimer.Reset();
    i = 0;
    return SetBattleEndState(f);
  }
  return NextWave(f, *turn, *p, aim, false);
}

bool W_000006::PlaySkill(fw::Frame& f) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  ClipWindow::Start(f, c.BeforeNormalAttackDelayTimer, WeaponDelays::Seconds008());
  if (ClipWindow::Running(f, c.BeforeNormalAttackDelayTimer)) return false;
  if (!c.IsSkillAttackEnd) {
    if (!c.IsEventSkillAnim) {
      c.IsEventSkillAnim = true;
      f.RaiseEvent(EventCharacterSkill{.CharacterEntityRef = turn->Hero});
    }
    if (!PlaySkillAction(f)) return false;
    EventSystemContainer::UpdateAll_ActiveSkill(f, turn->Player);
    c.IsSkillAttackEnd = true;
  }
  f.RaiseEvent(EventCharacterSkillEnd{.CharacterEntityRef = turn->Hero});
  return SetBattleEndState(f);
}

bool W_000006::PlaySkillAction(fw::Frame& f) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto* e = turn->ActiveSkillEntry();
  if (e == nullptr) return true;
  if (!ActiveSkill(f, *e)) return false;
  const FP heal = FP::FromRaw(e->ValueB.Raw() * turn->C.HitCount);
  if (heal > FP::_0) CharacterModelOps::Heal_Rate(f, turn->Cm, heal);
  return true;
}

bool W_000006::ActiveSkill(fw::Frame& f, PlayerSkillData& e) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  int& i = c.CurrentAttackIdx;
  auto finish = [&]() {
    c.NormalAttackTermDelayTimer.Reset();
    i = 0;
    return true;
  };
  if (!(FP(i) < e.ValueA)) return finish();
  EntityRef aim = EntityRef::None();
  for (int j = 0; j < turn->TargetCount(); ++j) {
    const EntityRef t = turn->Target(j);
    if (!WeaponTargets::IsMissing(f, t) && !WeaponTargets::IsDead(f, t)) {
      aim = t;
      break;
    }
  }
  if (aim.IsNone()) return finish();
  // The bonus of the weapon's normal-attack waves; only their number comes
  // from the active skill.
  const auto* passive = turn->PassiveAbilityEntry();
  return NextWave(f, *turn, passive != nullptr ? *passive : PlayerSkillData{}, aim, true);
}

}  // namespace bc::sim
