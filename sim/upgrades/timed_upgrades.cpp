/*
 * Upgrades whose effect spans several steps or turns: a strike on all enemies at turn start,
 * shields after a cast, and two temporary boosts of other entries. The first two are driven by
 * MState: a hook requests OnStart, and the later states do the work and return the entry to idle.
 * The boosts stay outside that cycle and use Tmp_CondValue to remember what is active, one as
 * turns left and one as a mark. They change ValueA of other entries in place, so the same amount
 * has to be subtracted later.
 */
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/abilities/ability_support.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/upgrades/hook_upgrades.h"
#include "sim/upgrades/upgrade_support.h"

namespace bc::sim {
namespace {

// How long the turn-start strike holds the play-through: just below 0.2 s.
constexpr FP kStrikeHold = FP::FromRaw(13107);

bool IsLiving(fw::Frame& f, EntityRef enemy) {
  const auto* m = f.Exists(enemy) ? f.TryGet<EnemyModel>(enemy) : nullptr;
  return m != nullptr && m->MEnemyState != EEnemyState::Death;
}

void Strike(BattleFrame& f, const PlayerSkillData& d, const std::vector<EntityRef>& enemies) {
  AbilitySupport::Toast(f, d);
  const int slot = d.MPlayerRef.Slot();
  // An owner slot out of range still lets the strike happen, with weapon id 0 in the events.
  const std::int32_t weaponId = slot >= 0 && slot < kPlayerSlots ? f.Globals().PlayerWeaponStats[slot].WeaponId : 0;
  for (const EntityRef enemy : enemies) {
    // Checked right before each hit, because the list was gathered before the strike began and an
    // earlier hit may have changed an enemy's state.
    if (!IsLiving(f, enemy)) continue;
    // A new damage value is fetched for each enemy, so the ValueA factor is applied once per hit
    // and does not compound across the loop.
    DamageInfo damage = f.GetCurPlayerDamageInfo(false);
    damage.DamageValue = damage.DamageValue * d.ValueA;
    EnemyModelOps::TakeDamage(f, enemy, damage, f.GetCurrentPlayerRef(), f.GetCurrentCharacterEntity());
    f.RaiseEvent(EventEnemyHitWeaponAttack{.WeaponId = weaponId, .DamagedEntityRef = enemy});
  }
}

// The owner's entries of the weapon's active skill and passive ability,
// the weapon being the one the upgrade row belongs to.
struct WeaponEntries {
  // Both point at live entries, so writing through them changes the skills themselves. They are
  // looked up again for each hook and not kept.
  PlayerSkillData* Active = nullptr;
  PlayerSkillData* Passive = nullptr;
};

// Yields both entries or nothing, so callers never boost just one of them. A distance exactly
// equal to ValueA qualifies. The path runs from the upgrade row to its weapon, then to the
// StringIds of that weapon's skill and ability, which find the owner's entries.
std::optional<WeaponEntries> LongShotEntries(BattleFrame& f, const PlayerSkillData& d) {
  const auto* hero = AbilitySupport::Character(f, d.MPlayerRef);
  if (hero == nullptr || hero->CurDistance < d.ValueA) return std::nullopt;
  const auto row = UpgradeSupport::Row(d);
  if (row == nullptr) return std::nullopt;
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(row->WeaponId);
  if (weapon == nullptr) return std::nullopt;
  const auto active = data::TableLoader::GetTable<data::WeaponSkillTable>(weapon->ActiveSkill);
  const auto passive = data::TableLoader::GetTable<data::AbilityTable>(weapon->PassiveAbility);
  auto* holder = SkillLookup::GetPlayerSkill(f, d.MPlayerRef);
  if (active == nullptr || passive == nullptr || holder == nullptr) return std::nullopt;
  WeaponEntries entries{holder->GetSkillData(f, active->StringId), holder->GetSkillData(f, passive->StringId)};
  if (entries.Active == nullptr || entries.Passive == nullptr) return std::nullopt;
  return entries;
}

}  // namespace

void CA_300032::UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const {
  if (BattleFrame::Of(f).Globals().StageTurn >= 2) d.MState = ESkillDataState::OnStart;
}

void CA_300032::OnStart(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  // The list handle stays in the entry and is reused on later turns; it is allocated only when it
  // does not resolve.
  if (!f.TryResolveList(d.ActiveEntityList)) d.ActiveEntityList = f.AllocateList<EntityRef>(8);
  auto list = f.ResolveList(d.ActiveEntityList);
  list.Clear();
  for (const EntityRef enemy : EnemyFrame::GetFilterEnemy(f)) list.Add(enemy);
  if (list.Count() == 0) {
    // With no enemies there is nothing to show, so the toast and the hold are both skipped.
    d.MState = ESkillDataState::OnEnd;
    return;
  }
  // Strike walks a copy of the list, so nothing done to the enemies while damage is dealt can
  // disturb the loop.
  Strike(f, d, list.ToVector());
  d.MState = ESkillDataState::OnRunning;
}

void CA_300032::OnRunning(fw::Frame& f, PlayerSkillData& d) const {
  d.ElapsedTime = d.ElapsedTime + f.DeltaTime;
  if (d.ElapsedTime >= kStrikeHold) d.MState = ESkillDataState::OnEnd;
}

void CA_300032::OnEnd(fw::Frame& f, PlayerSkillData& d) const {
  f.Log(fw::LogLevel::Info, d.StringId.ToString() + " turn-start strike done");
  d.MState = ESkillDataState::OnIdle;
}

// The hook only requests the play-through; shields and heal come in OnRunning, two states later.
void CA_300035::UpdateActiveSkill(fw::Frame&, PlayerSkillData& d) const { d.MState = ESkillDataState::OnStart; }

void CA_300035::OnStart(fw::Frame&, PlayerSkillData& d) const { d.MState = ESkillDataState::OnRunning; }

void CA_300035::OnRunning(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  // Set before the checks so that each early return still finishes the play-through.
  d.MState = ESkillDataState::OnEnd;
  const auto* passive = SkillLookup::GetPassiveSkillData(f, d.MPlayerRef);
  auto* hero = AbilitySupport::Character(f, d.MPlayerRef);
  const int slot = d.MPlayerRef.Slot();
  if (passive == nullptr || hero == nullptr || slot < 0 || slot >= kPlayerSlots) return;
  const FP cap = passive->ValueD;
  const FP shields = f.Globals().PlayerWeaponStats[slot].ShieldCount;
  // At the cap the heal is skipped as well, along with the toast.
  if (!(shields < cap)) return;
  AbilitySupport::Toast(f, d);
  const FP heal = passive->ValueB;
  // Only the room left is filled: with a cap of 3, 2 shields and ValueA 2, the sum 4 is over the
  // cap and 1 shield is added.
  CharacterModelOps::AddShield(f, *hero, shields + d.ValueA > cap ? cap - shields : d.ValueA);
  if (heal > FP::_0) CharacterModelOps::Heal_Rate(f, *hero, heal);
}

void CA_300035::OnEnd(fw::Frame&, PlayerSkillData& d) const { d.MState = ESkillDataState::OnIdle; }

void CA_300043::UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  PlayerSkillData* target = UpgradeSupport::Target(f, d);
  if (target == nullptr) return;
  // A positive number means the boost is already in the target's ValueA, so adding again would
  // leave a part that the single subtraction at the end does not remove.
  if (d.Tmp_CondValue > FP::_0) {
    d.Tmp_CondValue = d.ValueB;  // a boost is running: its duration starts again
    return;
  }
  AbilitySupport::Toast(f, d);
  d.Tmp_CondValue = d.ValueB;
  target->ValueA = target->ValueA + d.ValueA;
}

void CA_300043::UpdatePlayerTurnEnd(fw::Frame& f, PlayerSkillData& d) const {
  if (d.Tmp_CondValue == FP::_0) return;
  // With ValueB 2 the first turn end leaves 1 and the boost stays; the second leaves 0 and it is
  // taken back. A cast in between sets the count to 2 again.
  d.Tmp_CondValue = d.Tmp_CondValue - FP::_1;
  PlayerSkillData* target = UpgradeSupport::Target(f, d);
  if (d.Tmp_CondValue > FP::_0 || target == nullptr) return;
  d.Tmp_CondValue = FP::_0;
  // Subtracts instead of restoring a saved number, so changes other upgrades made to ValueA
  // meanwhile are kept.
  target->ValueA = target->ValueA - d.ValueA;
}

void CA_300046::UpdateMoveSectionInit(fw::Frame& f, PlayerSkillData& d) const {
  const auto entries = LongShotEntries(BattleFrame::Of(f), d);
  if (!entries) return;
  AbilitySupport::Toast(f, d);
  // Marks that ValueB has been added, which the turn end checks before subtracting.
  d.Tmp_CondValue = FP::_1;
  entries->Active->ValueA = entries->Active->ValueA + d.ValueB;
  entries->Passive->ValueA = entries->Passive->ValueA + d.ValueB;
}

void CA_300046::UpdatePlayerTurnEnd(fw::Frame& f, PlayerSkillData& d) const {
  const auto entries = LongShotEntries(BattleFrame::Of(f), d);
  if (!entries || !(d.Tmp_CondValue > FP::_0)) return;
  d.Tmp_CondValue = FP::_0;
  entries->Active->ValueA = entries->Active->ValueA - d.ValueB;
  entries->Passive->ValueA = entries->Passive->ValueA - d.ValueB;
}

}  // namespace bc::sim
