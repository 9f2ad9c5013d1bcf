/*
 * Resolves an upgrade entry to its ability row by string id, and through that row's TargetId to
 * the skill entry it tunes on the same player. Stat changes go to that player's weapon stats.
 */
#include "sim/upgrades/upgrade_support.h"

#include "data/tables/table_loader.h"
#include "sim/heroes/player_stats.h"

namespace bc::sim {

std::shared_ptr<const data::AbilityTable> UpgradeSupport::Row(const PlayerSkillData& d) {
  return data::TableLoader::GetTable<data::AbilityTable>(d.StringId.View());
}

PlayerSkillData* UpgradeSupport::Target(fw::Frame& f, const PlayerSkillData& d) {
  auto* holder = SkillLookup::GetPlayerSkill(f, d.MPlayerRef);
  if (holder == nullptr) return nullptr;
  const auto row = Row(d);
  if (row == nullptr) return nullptr;
  return holder->GetSkillData(f, row->TargetId);
}

void UpgradeSupport::AddStat(fw::Frame& f, const PlayerSkillData& d, FP value, EStat stat) {
  PlayerStats::AddPlayerWeaponStat(f, d.MPlayerRef, value, stat);
}

}  // namespace bc::sim
