/*
 * Holds the one installed BattleRules object and the default answers that read the data tables.
 * Callers go through Current, which picks the installed object or, without one, a plain
 * BattleRules.
 */
#include "sim/state/battle_rules.h"

#include "data/tables/table_loader.h"
#include "platform/core/statics.h"

namespace bc::sim {
namespace {

// A function-local static exists from its first call, so code run during static initialisation can
// use it in any order.
std::shared_ptr<BattleRules>& Installed() {
  static std::shared_ptr<BattleRules> rules;
  return rules;
}

const core::StaticReset kReset{"sim.BattleRules", [] { Installed().reset(); }};

}  // namespace

// Installing null brings the defaults back. A returned reference to installed rules may dangle
// after the next Install or reset, so fetch it anew instead of keeping it.
BattleRules& BattleRules::Current() {
  static BattleRules defaults;
  auto& rules = Installed();
  return rules ? *rules : defaults;
}

namespace {

template <typename Row>
std::optional<std::string> StringIdOfRow(std::int32_t id) {
  const auto row = data::TableLoader::GetTable<Row>(id);
  if (!row) return std::nullopt;
  return row->StringId;
}

}  // namespace

std::optional<std::string> BattleRules::StringIdOf(BattleTable table, std::int32_t id) {
  switch (table) {
    case BattleTable::Weapon: return StringIdOfRow<data::WeaponTable>(id);
    case BattleTable::Enemy: return StringIdOfRow<data::EnemyTable>(id);
    case BattleTable::Aoe: return StringIdOfRow<data::AoeTable>(id);
    case BattleTable::Status: return StringIdOfRow<data::StatusTable>(id);
    case BattleTable::Projectile: return StringIdOfRow<data::ProjectileTable>(id);
    case BattleTable::Minion: return StringIdOfRow<data::MinionTable>(id);
  }
  return std::nullopt;
}

// Scans the whole table on each call: rows with GroupIdx 1, 1 and 2 give 2 for mode 1. Without
// loaded tables the answer is 0.
std::int32_t BattleRules::StageCount(std::int32_t modeId) {
  const auto& center = data::TableLoader::GameDataCenter();
  if (!center) return 0;
  std::int32_t count = 0;
  for (const auto& row : center->StageTable.Values()) count += row.GroupIdx == modeId ? 1 : 0;
  return count;
}

void BattleRules::Install(std::shared_ptr<BattleRules> rules) { Installed() = std::move(rules); }

}  // namespace bc::sim
