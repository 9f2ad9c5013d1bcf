/*
 * Gathers the state of the current turn into one view, through which the weapon plays read
 * targets, raise events and deal damage. Of resolves the hero, the section component and the
 * weapon stats, and its checks are what the other methods lean on when they index by PlayerTurn.
 * Absent entities become plain values such as a zero position, so callers test for missing or dead
 * targets themselves.
 */
#include "sim/weapons/weapon_turn.h"

#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {

// PlayerTurn is range-checked before it indexes PlayerWeaponStats. The result holds references to
// the turn's state, so the plays build one per call rather than keep it between ticks.
std::optional<WeaponTurn> WeaponTurn::Of(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  const EntityRef hero = b.GetCurrentCharacterEntity();
  auto* cm = f.TryGet<CharacterModel>(hero);
  auto* c = f.TryGet<BattleSectionComponent>(g.SectionEntity);
  if (cm == nullptr || c == nullptr || g.PlayerTurn < 0 || g.PlayerTurn >= kPlayerSlots) return std::nullopt;
  return WeaponTurn{b, *c, hero, *cm, b.GetCurrentPlayerRef(), g.PlayerWeaponStats[g.PlayerTurn]};
}

FPVector2 WeaponTurn::HeroPosition() const { return WeaponTargets::PositionOf(B, Hero); }

// Measured from StartPos, not from the hero's present position: StartPos (1, 1) and a target at
// (4, 5) give (3, 4) over 5, so (0.6, 0.8).
FPVector2 WeaponTurn::DirectionTo(EntityRef target) const { return (WeaponTargets::PositionOf(B, target) - Cm.StartPos).Normalized(); }

int WeaponTurn::TargetCount() const { return B.TryResolveList(C.TargetEntities) ? Targets().Count() : 0; }

EntityRef WeaponTurn::Target(int i) const { return i >= 0 && i < TargetCount() ? Targets().Get(i) : EntityRef::None(); }

void WeaponTurn::AnimSpeed(FP speed) const { B.RaiseEvent(EventSetAnimSpeed{.TargetRef = Hero, .AnimSpeed = speed}); }

void WeaponTurn::RaiseHitCount() const { B.RaiseEvent(EventEnemyHitCount{.HitCount = C.HitCount}); }

void WeaponTurn::RaiseWeaponHit(EntityRef target) const {
  B.RaiseEvent(EventEnemyHitWeaponAttack{.WeaponId = WeaponId(), .DamagedEntityRef = target});
}

void WeaponTurn::RaiseAttackSuccess(FPVector2 direction) const {
  B.RaiseEvent(EventCharacterAttackSuccess{.CharacterEntityRef = Cm.MEntityRef, .AttackDirection = direction, .WeaponId = WeaponId()});
}

void WeaponTurn::RaiseBigAttackSuccess(FPVector2 direction) const {
  B.RaiseEvent(EventCharacterBigAttackSuccess{.CharacterEntityRef = Cm.MEntityRef, .AttackDirection = direction, .WeaponId = WeaponId()});
}

// `value` replaces the rolled amount in a copy, so the caller's record stays as rolled. The quest
// counter is given `value` itself, whatever health the target loses, and `player` goes only to
// TakeDamage.
void WeaponTurn::Damage(EntityRef target, const DamageInfo& d, FP value, PlayerRef player, bool isSkill) const {
  DamageInfo dealt = d;
  dealt.DamageValue = value;
  EnemyModelOps::TakeDamage(B, target, dealt, player, Hero);
  if (isSkill) {
    B.AddQuestData(B.Globals().Players[B.Globals().PlayerTurn], value, data::EQuestType::ActiveSkillDamageAmount);
  } else {
    B.AddQuestData(Cm.MPlayerRef, value, data::EQuestType::NormalAttackDamageAmount);
  }
}

// The weapon row names the skill row, whose StringId is the key into the holder; a gap at any step
// gives nullptr.
PlayerSkillData* WeaponTurn::ActiveSkillEntry() const {
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(WeaponId());
  if (weapon == nullptr) return nullptr;
  const auto skill = data::TableLoader::GetTable<data::WeaponSkillTable>(weapon->ActiveSkill);
  if (skill == nullptr) return nullptr;
  const auto* holder = SkillLookup::GetPlayerSkill(B, B.Globals().Players[B.Globals().PlayerTurn]);
  return holder != nullptr ? holder->GetSkillData(B, skill->StringId) : nullptr;
}

PlayerSkillData* WeaponTurn::PassiveAbilityEntry() const {
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(WeaponId());
  if (weapon == nullptr) return nullptr;
  const auto ability = data::TableLoader::GetTable<data::AbilityTable>(weapon->PassiveAbility);
  if (ability == nullptr) return nullptr;
  const auto* holder = SkillLookup::GetPlayerSkill(B, B.Globals().Players[B.Globals().PlayerTurn]);
  return holder != nullptr ? holder->GetSkillData(B, ability->StringId) : nullptr;
}

FPVector2 WeaponTargets::PositionOf(fw::Frame& f, EntityRef e) {
  const auto* t = f.TryGet<fw::Transform2D>(e);
  return t != nullptr ? t->Position : FPVector2::Zero();
}

bool WeaponTargets::IsDead(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  return m == nullptr || m->MEnemyState == EEnemyState::Death;
}

// Not the opposite of IsDead: an enemy at zero health that is not yet in Death fails both tests.
bool WeaponTargets::HasHealth(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  return m != nullptr && m->CurHealth > FP::_0;
}

// The digits in the names drop the decimal point: 008 is 0.08 s, 02 is 0.2 s.
FP WeaponDelays::Seconds008() { return Tools::ConvertToFP(0.08f); }
FP WeaponDelays::Seconds01() { return Tools::ConvertToFP(0.1f); }
FP WeaponDelays::Seconds02() { return Tools::ConvertToFP(0.2f); }
FP WeaponDelays::Seconds04() { return Tools::ConvertToFP(0.4f); }

}  // namespace bc::sim
