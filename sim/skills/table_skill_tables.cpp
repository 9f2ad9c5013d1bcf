/*
 * Turns typed table rows into the plain SkillRow and SkillValueRow the skill rules read. Each
 * lookup fetches its row through TableLoader and gives nullopt when there is none, so a caller can
 * tell a missing row from one full of zeros.
 */
#include "sim/skills/table_skill_tables.h"

#include "data/tables/table_loader.h"

namespace bc::sim {
namespace {

using data::TableLoader;

SkillRow FromAbility(const data::AbilityTable& row) {
  SkillRow out;
  out.StringId = row.StringId;
  out.PlayerSkillType = row.PlayerSkillType;
  out.AbilityClass = row.AbilityClass;
  out.TargetId = row.TargetId;
  out.TotalTime = row.TotalTime;
  out.PointTime = row.PointTime;
  return out;
}

// ConditionValue and the first `count` values (ValueA on) of a value row.
template <typename Row>
SkillValueRow FromValues(const Row& row, int count) {
  SkillValueRow out;
  out.ConditionValue = row.ConditionValue;
  // ValueAt counts from 1 and Values from 0: a count of 7 copies ValueAt(1) .. ValueAt(7) into
  // Values[0] .. Values[6] and leaves the last three at 0. The count must not exceed 10, the size
  // of Values.
  for (int i = 0; i < count; ++i) out.Values[static_cast<std::size_t>(i)] = row.ValueAt(i + 1);
  return out;
}

}  // namespace

std::optional<SkillRow> TableSkillTables::AbilityRow(std::int32_t id) {
  const auto row = TableLoader::GetTable<data::AbilityTable>(id);
  if (!row) return std::nullopt;
  return FromAbility(*row);
}

std::optional<SkillRow> TableSkillTables::AbilityRowByStringId(const std::string& stringId) {
  const auto row = TableLoader::GetTable<data::AbilityTable>(std::string_view(stringId));
  if (!row) return std::nullopt;
  return FromAbility(*row);
}

std::optional<SkillValueRow> TableSkillTables::AbilityValueRow(std::int32_t id) {
  const auto row = TableLoader::GetTable<data::AbilityValueTable>(id);
  if (!row) return std::nullopt;
  return FromValues(*row, 7);
}

std::optional<SkillRow> TableSkillTables::WeaponSkillRow(std::int32_t id) {
  const auto row = TableLoader::GetTable<data::WeaponSkillTable>(id);
  if (!row) return std::nullopt;
  // Kind, ability class and target are left at None and empty here, so the caller has to know that
  // the row is a weapon skill.
  SkillRow out;
  out.StringId = row->StringId;
  out.TotalTime = row->TotalTime;
  out.PointTime = row->PointTime;
  return out;
}

std::optional<SkillValueRow> TableSkillTables::WeaponSkillValueRow(std::int32_t id) {
  const auto row = TableLoader::GetTable<data::WeaponSkillValueTable>(id);
  if (!row) return std::nullopt;
  return FromValues(*row, 10);
}

}  // namespace bc::sim
