/*
 * Holds abilities that finish their effect in one short call: a heal, a stat change for the owner
 * or the partner, or a retune of another skill entry. The hook that a class overrides decides when
 * it acts, and ValueA gives the size of the effect. Where Toast is used, a false result stops the
 * effect.
 */
#include "sim/abilities/ability_kinds.h"
#include "sim/abilities/ability_support.h"
#include "sim/heroes/player_stats.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {

void CA_000027::UpdateEveryTurnStart(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  const auto& g = f.Globals();
  // Acts on the turns of other players, and just while the owner lives.
  if (g.Players[g.PlayerTurn] == d.MPlayerRef || !AbilitySupport::IsAlive(f, d.MPlayerRef)) return;
  const EntityRef own = f.GetCharacterEntity(d.MPlayerRef);
  const auto ownAt = AbilitySupport::PositionOf(f, own);
  const auto actingAt = AbilitySupport::PositionOf(f, f.GetCurrentCharacterEntity());
  // The limit itself still counts: with ValueB 4 a distance of exactly 4 passes and 4.1 does not.
  if (!ownAt || !actingAt || FPVector2::Distance(*ownAt, *actingAt) > d.ValueB) return;
  EventSpawnAbilityEffect effect;
  effect.AbilityId = d.StringId;
  effect.CharacterEntityRef = own;
  f.RaiseEvent(effect);
  PlayerStats::AddPlayerBuffStat(f, AbilitySupport::Partner(f, d), d.ValueA, "AttackRate");
  d.Tmp_CondValue = FP::_0;
}

void HealOnInitAbility::OnInitialize(fw::Frame& f, PlayerSkillData& d) const {
  AbilitySupport::Heal_Rate(f, d.MPlayerRef, d.ValueA);
  if (alsoPartner_) AbilitySupport::Heal_Rate(f, AbilitySupport::Partner(f, d), d.ValueA);
}

void TargetTuningAbility::OnInitialize(fw::Frame& f, PlayerSkillData& d) const {
  PlayerSkillData* target = d.GetTargetSkillData(f);
  if (target == nullptr) return;
  // Adding stacks if it runs again, 0.2 plus 0.1 twice giving 0.4, while the other mode overwrites
  // ValueB and gives the same result each time.
  if (tuning_ == Tuning::AddToValueA) {
    target->ValueA += d.ValueA;
  } else {
    target->ValueB = d.ValueA;
  }
}

void CA_000035::UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  if (!AbilitySupport::Toast(f, d)) return;
  PlayerStats::AddPlayerWeaponStat(f, d.MPlayerRef, d.ValueA, EStat::CurMana);
}

void CA_000039::UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  // Comes before the step limit, so a cast past the limit still calls Toast but adds no stat.
  if (!AbilitySupport::Toast(f, d)) return;
  // One step per cast, up to ConditionValue steps in the battle.
  if (d.Tmp_CondValue >= d.ConditionValue) return;
  d.Tmp_CondValue += FP::_1;
  PlayerStats::AddPlayerWeaponStat(f, d.MPlayerRef, d.ValueA, EStat::AttackRate);
}

namespace {

void HealLivingOwner(fw::Frame& f, const PlayerSkillData& d) {
  // Life is tested first, so a dead owner gets no toast either.
  if (!AbilitySupport::IsAlive(f, d.MPlayerRef) || !AbilitySupport::Toast(f, d)) return;
  AbilitySupport::Heal_Rate(f, d.MPlayerRef, d.ValueA);
}

}  // namespace

void CA_000040::UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const { HealLivingOwner(f, d); }
void CA_000048::UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const { HealLivingOwner(f, d); }

void CA_000041::OnInitialize(fw::Frame& f, PlayerSkillData& d) const {
  // Read before the health cut below, so the Attack gain rests on the uncut total. With 1000
  // health, ValueA 0.05 and ValueB 0.2, Attack rises by 50 and MaxHealthRate falls by 0.2.
  const FP maxHealth = BattleFrame::Of(f).GetTotalStat(d.MPlayerRef, ETotalStat::MaxHealth);
  PlayerStats::AddPlayerWeaponStat(f, d.MPlayerRef, d.ValueA * maxHealth, EStat::Attack);
  PlayerStats::AddPlayerWeaponStat(f, d.MPlayerRef, -d.ValueB, EStat::MaxHealthRate);
}

void CA_000042::OnInitialize(fw::Frame& f, PlayerSkillData& d) const {
  // Taken once, at initialisation: a partner with 800 health and ValueA 0.1 give 80, and later
  // changes to the partner's health do not alter it.
  const FP partnerHealth = BattleFrame::Of(f).GetTotalStat(AbilitySupport::Partner(f, d), ETotalStat::MaxHealth);
  PlayerStats::AddPlayerWeaponStat(f, d.MPlayerRef, d.ValueA * partnerHealth, EStat::MaxHealth);
}

void CA_000046::UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const {
  if (!AbilitySupport::IsAlive(f, d.MPlayerRef) || !AbilitySupport::Toast(f, d)) return;
  PlayerStats::AddPlayerWeaponStat(f, AbilitySupport::Partner(f, d), d.ValueA, EStat::CurMana);
}

}  // namespace bc::sim
