/*
 * Weapon upgrades that grow a stat or the target entry a step at a time as battle hooks arrive,
 * plus one that gives the partner a status. Progress is kept in the upgrade's own entry, in
 * Tmp_CondValue or ValueB, and compared with ConditionValue. Some limits count steps and others
 * sum the amounts added, so the two kinds stop at different points. The remaining upgrades have no
 * limit.
 */
#include "sim/abilities/ability_support.h"
#include "sim/heroes/player_stats.h"
#include "sim/state/battle_frame.h"
#include "sim/statuses/status_ops.h"
#include "sim/upgrades/hook_upgrades.h"
#include "sim/upgrades/upgrade_support.h"

namespace bc::sim {
namespace {

// Built on first use and then shared. CA_300013 has a passive hook as well, so it borrows the
// one-time tuning from this object instead of deriving from InitialUpgrade.
const InitialUpgrade& Ca300013Initial() {
  static const InitialUpgrade initial = MakeCa300013Initial();
  return initial;
}

// The giver is not compared, so a status of this kind from anyone counts.
bool HasStatusOfKind(fw::Frame& f, EntityRef hero, FP kind) {
  const auto list = StatusOps::ListOf(f, hero);
  if (!f.TryResolveList(list)) return false;
  for (const StatusData& s : f.ResolveList(list).ToVector()) {
    if (FP(s.Idx) == kind) return true;
  }
  return false;
}

// One step of a capped count kept in `counter`: true (and counted) while it
// is below the entry's ConditionValue.
bool CountBelowCondition(PlayerSkillData& d, FP& counter) {
  // With ConditionValue 3 and a counter at 0, the calls at 0, 1 and 2 succeed and the one at 3
  // fails. A successful call uses up a step, so callers make their other checks first.
  if (!(counter < d.ConditionValue)) return false;
  counter = counter + FP::_1;
  return true;
}

}  // namespace

void CA_300013::OnInitialize(fw::Frame& f, PlayerSkillData& d) const { Ca300013Initial().OnInitialize(f, d); }

void CA_300013::UpdatePassiveSkill(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  const PlayerRef partner = AbilitySupport::Partner(f, d);
  const int slot = partner.Slot();
  if (!partner.IsValid() || slot < 0 || slot >= kPlayerSlots) return;
  const EntityRef hero = f.Globals().Characters[slot];
  if (!f.Exists(hero) || !f.Has<CharacterModel>(hero)) return;
  if (HasStatusOfKind(f, hero, d.ValueC)) return;
  AbilitySupport::Toast(f, d);
  // The owner's character is recorded as the giver, though the partner's hero holds the status.
  StatusOps::AddCharacterStatus(f, hero, d.ValueC, FP::Minus_1, d.ValueB, f.GetCharacterEntity(d.MPlayerRef));
}

void CA_300014::UpdatePassiveSkillFail(fw::Frame& f, PlayerSkillData& d) const {
  if (!CountBelowCondition(d, d.Tmp_CondValue)) return;
  AbilitySupport::Toast(f, d);
  UpgradeSupport::AddStat(f, d, d.ValueA, EStat::AttackRate);
}

void CA_300017::UpdatePassiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  // The sum is tested before adding. With ConditionValue 30 and ValueA 10, the calls at 0, 10, 20
  // and 30 pass, so the total ends at 40.
  if (d.Tmp_CondValue > d.ConditionValue) return;
  AbilitySupport::Toast(f, d);
  UpgradeSupport::AddStat(f, d, d.ValueA, EStat::AttackAngle);
  d.Tmp_CondValue = d.Tmp_CondValue + d.ValueA;
}

void CA_300018::UpdateProjectileHit(fw::Frame& f, PlayerSkillData& d, std::int32_t targetProjectileId,
                                    const std::vector<EntityRef>&) const {
  if (d.Tmp_CondValue > d.ConditionValue) return;
  const auto* passive = SkillLookup::GetPassiveSkillData(f, d.MPlayerRef);
  // The hook reports any projectile's id, so it is matched against the one named by the passive's
  // entry.
  if (passive == nullptr || passive->ValueC != FP(targetProjectileId)) return;
  PlayerSkillData* target = UpgradeSupport::Target(f, d);
  if (target == nullptr) return;
  AbilitySupport::Toast(f, d);
  target->ValueA = target->ValueA + d.ValueA;
  // The sum moves only after the target was changed, so hits without a target use up none of the
  // limit.
  d.Tmp_CondValue = d.Tmp_CondValue + d.ValueA;
}

void CA_300038::UpdateBlockAttack(fw::Frame& f, PlayerSkillData& d) const {
  if (!CountBelowCondition(d, d.ValueB)) return;
  AbilitySupport::Toast(f, d);
  UpgradeSupport::AddStat(f, d, d.ValueA, EStat::AttackRate);
}

void CA_300039::UpdatePassiveSkill(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  const int slot = d.MPlayerRef.Slot();
  if (slot < 0 || slot >= kPlayerSlots) return;
  // Counted after the slot check, so a call with a bad slot costs no step.
  if (!CountBelowCondition(d, d.ValueB)) return;
  AbilitySupport::Toast(f, d);
  // The hit points the higher rate will add, read before the change.
  const auto& w = f.Globals().PlayerWeaponStats[slot];
  // With a rate of 1.2, ValueA 0.1, base health 1000 and a current total of 1200, this gives 1.3 *
  // 1000 - 1200 = 100. After AddStat the higher rate would be counted twice.
  const FP gained = (w.MaxHealthRate + d.ValueA) * w.MaxHealth - PlayerStats::GetTotalStat(f, d.MPlayerRef, ETotalStat::MaxHealth);
  f.AddQuestData(d.MPlayerRef, gained, data::EQuestType::Oni_HealByShield);
  UpgradeSupport::AddStat(f, d, d.ValueA, EStat::MaxHealthRate);
}

void CA_300052::UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const {
  // This replaces the number instead of adding to it, so repeated turns do not build it up.
  if (PlayerSkillData* target = UpgradeSupport::Target(f, d)) target->ValueC = d.ValueA;
}

void CA_300053::UpdatePassiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  PlayerSkillData* target = UpgradeSupport::Target(f, d);
  // The target is tested first; the short circuit keeps a missing target from using up a step.
  if (target == nullptr || !CountBelowCondition(d, d.Tmp_CondValue)) return;
  target->ValueD = target->ValueD + d.ValueA;
}

void CA_300054::UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  PlayerSkillData* target = UpgradeSupport::Target(f, d);
  if (target == nullptr || !CountBelowCondition(d, d.Tmp_CondValue)) return;
  target->ValueB = target->ValueB + d.ValueA;
}

void CA_300055::UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  if (PlayerSkillData* target = UpgradeSupport::Target(f, d)) target->ValueD = target->ValueD + d.ValueA;
}

}  // namespace bc::sim
