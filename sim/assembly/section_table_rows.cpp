/*
 * Reads single rows through TableLoader and converts them to the battle's types, with no state
 * kept between calls. A missing row or table gives nullopt rather than default numbers, so callers
 * must handle the empty case.
 */
#include "sim/assembly/section_table_rows.h"

#include "data/tables/rows/ability_rows.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "sim/state/tools.h"

namespace bc::sim {

using data::TableLoader;

std::optional<ModeTurnTimes> SectionTableRows::ModeRow(std::int32_t modeId) {
  const auto row = TableLoader::GetTable<data::ModeTable>(modeId);
  if (!row) return std::nullopt;
  ModeTurnTimes t;
  t.TurnMaxTime = Tools::ConvertToFP(row->TurnMaxTime);
  t.TurnMinTime = Tools::ConvertToFP(row->TurnMinTime);
  t.PenaltyTime = Tools::ConvertToFP(row->PenaltyTime);
  t.PenaltyStartCount = Tools::ConvertToFP(row->PenaltyStartCount);
  t.PeneltyDamageAmount = Tools::ConvertToFP(row->PeneltyDamageAmount);
  t.StatUpTurnCount = row->StatUpTurnCount;
  return t;
}

// The first row in table order is used, whatever level it belongs to, so the order of the
// experience table matters.
std::optional<FP> SectionTableRows::FirstMaxExp() {
  const auto rows = TableLoader::GetTableList<data::CharacterExpTable>();
  if (!rows || rows->empty()) return std::nullopt;
  return Tools::ConvertToFP(static_cast<float>(rows->front()->MaxExp));
}

// Two lookups in a row: the weapon's ActiveSkill is the key into the skill table. A missing weapon
// and a missing skill row look the same to the caller.
std::optional<WeaponActiveSkill> SectionTableRows::ActiveSkillOf(std::int32_t weaponId) {
  const auto weapon = TableLoader::GetTable<data::WeaponTable>(weaponId);
  if (!weapon) return std::nullopt;
  const auto skill = TableLoader::GetTable<data::WeaponSkillTable>(weapon->ActiveSkill);
  if (!skill) return std::nullopt;
  return WeaponActiveSkill{skill->StringId, skill->IsMoveSkill};
}

}  // namespace bc::sim
