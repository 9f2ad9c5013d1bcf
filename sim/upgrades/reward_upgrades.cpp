/*
 * Upgrades that pay out healing or mana in answer to critical hits, failed passives, casts and
 * blocks. Most act directly in the hook; the critical-hit one counts in its entry and asks for
 * OnStart, which pays for all counted hits at once.
 */
#include "sim/abilities/ability_support.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/upgrades/hook_upgrades.h"
#include "sim/upgrades/upgrade_support.h"

namespace bc::sim {

void CA_300002::UpdateCriticalAttack(fw::Frame&, PlayerSkillData& d, EntityRef) const {
  d.Tmp_CondValue = d.Tmp_CondValue + FP::_1;
  // Further hits before OnStart runs only raise the count: three hits with ValueA 5 heal 15
  // together.
  d.MState = ESkillDataState::OnStart;
}

void CA_300002::OnStart(fw::Frame& f, PlayerSkillData& d) const {
  AbilitySupport::Toast(f, d);
  const EntityRef hero = BattleFrame::Of(f).GetCurrentCharacterEntity();
  if (auto* model = f.Exists(hero) ? f.TryGet<CharacterModel>(hero) : nullptr) {
    CharacterModelOps::Heal_Value(f, *model, d.ValueA * d.Tmp_CondValue);
  }
  // Cleared even when there was no hero to heal, so old hits do not carry over.
  d.Tmp_CondValue = FP::_0;
  d.MState = ESkillDataState::OnIdle;
}

void CA_300010::UpdatePassiveSkillFail(fw::Frame& f, PlayerSkillData& d) const {
  AbilitySupport::Toast(f, d);
  UpgradeSupport::AddStat(f, d, d.ValueA, EStat::CurMana);
  BattleFrame::Of(f).AddQuestData(d.MPlayerRef, d.ValueA, data::EQuestType::Ocean_PassiveFailManaAmount);
}

void CA_300012::UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  AbilitySupport::Toast(f, d);
  UpgradeSupport::AddStat(f, d, d.ValueA, EStat::CurMana);
}

void CA_300037::UpdateBlockAttack(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  auto* hero = AbilitySupport::Character(f, d.MPlayerRef);
  if (hero == nullptr) return;
  AbilitySupport::Toast(f, d);
  CharacterModelOps::Heal_Rate(f, *hero, d.ValueA);
  // The quest gets the nominal share, not a measured heal: ValueA 0.05 of 1000 maximum health
  // counts 50.
  f.AddQuestData(d.MPlayerRef, d.ValueA * PlayerStats::GetTotalStat(f, d.MPlayerRef, ETotalStat::MaxHealth), data::EQuestType::Oni_HealByShield);
}

}  // namespace bc::sim
