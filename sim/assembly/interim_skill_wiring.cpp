/*
 * Reads ability and weapon-skill rows from the table loader and reshapes them into the common
 * SkillRow and SkillValueRow, so skill code need not know the table types. A missing row becomes
 * an empty optional. The hub hooks below the lookups forward to areas, enemies, statuses and
 * projectiles.
 */
#include "sim/assembly/interim_skill_wiring.h"

#include "data/tables/rows/ability_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "sim/areas/aoe_base.h"
#include "sim/enemies/enemy_section_hooks.h"
#include "sim/projectiles/projectile_base.h"
#include "sim/statuses/status_ops.h"

namespace bc::sim {
namespace {

using data::TableLoader;

// Filled by position, so the order here must match the member order of SkillRow.
SkillRow FromAbility(const data::AbilityTable& row) {
  return {row.StringId, row.PlayerSkillType, row.AbilityClass, row.TargetId, row.TotalTime, row.PointTime};
}

template <typename ValueRow>
SkillValueRow FromValues(const ValueRow& row, int count) {
  SkillValueRow v;
  v.ConditionValue = row.ConditionValue;
  // Columns count from one and Values from zero: with a count of 7, ValueAt(1) to ValueAt(7) fill
  // Values[0] to Values[6]. The count must not exceed the size of Values.
  for (int i = 0; i < count; ++i) v.Values[static_cast<std::size_t>(i)] = row.ValueAt(i + 1);
  return v;
}

}  // namespace

std::optional<SkillRow> InterimSkillTables::AbilityRow(std::int32_t id) {
  const auto row = TableLoader::GetTable<data::AbilityTable>(id);
  if (!row) return std::nullopt;
  return FromAbility(*row);
}

std::optional<SkillRow> InterimSkillTables::AbilityRowByStringId(const std::string& stringId) {
  // The string_view selects the lookup by string id and borrows the caller's text for this call.
  const auto row = TableLoader::GetTable<data::AbilityTable>(std::string_view(stringId));
  if (!row) return std::nullopt;
  return FromAbility(*row);
}

std::optional<SkillValueRow> InterimSkillTables::AbilityValueRow(std::int32_t id) {
  const auto row = TableLoader::GetTable<data::AbilityValueTable>(id);
  if (!row) return std::nullopt;
  return FromValues(*row, 7);
}

std::optional<SkillRow> InterimSkillTables::WeaponSkillRow(std::int32_t id) {
  const auto row = TableLoader::GetTable<data::WeaponSkillTable>(id);
  if (!row) return std::nullopt;
  // Only three members are copied; the type, class and target stay as a default SkillRow has them.
  SkillRow r;
  r.StringId = row->StringId;
  r.TotalTime = row->TotalTime;
  r.PointTime = row->PointTime;
  return r;
}

std::optional<SkillValueRow> InterimSkillTables::WeaponSkillValueRow(std::int32_t id) {
  const auto row = TableLoader::GetTable<data::WeaponSkillValueTable>(id);
  if (!row) return std::nullopt;
  // Weapon skills have ten value columns, against seven for abilities.
  return FromValues(*row, 10);
}

// These hooks make the same calls as BattleSkillHubRules, so a change of target belongs in both.
void InterimSkillHubRules::AreasUpdateTurnStart(fw::Frame& f) { AreaOps::UpdateAllTurnStart(f); }
void InterimSkillHubRules::AreasUpdateTurnEnd(fw::Frame& f) { AreaOps::UpdateAllTurnEnd(f); }
void InterimSkillHubRules::EnemyUpdateTurnEnd(fw::Frame& f, EntityRef e) { EnemySectionHooks::UpdateTurnEnd(f, e); }
void InterimSkillHubRules::EnemyUpdateMoveSectionInit(fw::Frame& f, EntityRef e) { EnemySectionHooks::UpdateMoveSectionInit(f, e); }
void InterimSkillHubRules::EnemyUpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) { EnemySectionHooks::UpdateTimeOutSectionInit(f, e); }
void InterimSkillHubRules::StatusesUpdateTurnEnd(fw::Frame& f, EntityRef e) { StatusOps::UpdateTurnEnd(f, e); }
void InterimSkillHubRules::ProjectileUpdateMoveSectionInit(fw::Frame& f, EntityRef e) { ProjectileHooks::UpdateMoveSectionInit(f, e); }
void InterimSkillHubRules::ProjectileUpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) { ProjectileHooks::UpdateTimeOutSectionInit(f, e); }

}  // namespace bc::sim
