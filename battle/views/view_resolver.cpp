/*
 * Picks a view template by testing the entity for known components in a fixed order. Heroes and
 * their ranges get constant paths; for the others the component's id selects a table row whose
 * StringId completes the path. Every failure along the way ends in an empty string.
 */
#include "battle/views/view_resolver.h"

#include <algorithm>
#include <array>

#include "data/tables/rows/battle_object_rows.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "sim/areas/aoe_model.h"
#include "sim/enemies/enemy_model.h"
#include "sim/minions/minion_model.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/state/components.h"

namespace bc::battle {
namespace {

// The folder's template of the table row `id`; empty for an unknown row.
template <typename Row>
std::string RowTemplate(std::string_view folder, std::int32_t id) {
  const auto row = data::TableLoader::GetTable<Row>(id);
  // A row with an empty StringId counts as missing, since the bare folder is no template.
  if (row == nullptr || row->StringId.empty()) return {};
  return std::string(folder) + row->StringId;
}

// The enemy kinds whose template carries a view class of its own.
constexpr std::array<std::string_view, 9> kEnemiesWithOwnView = {
    "E_000002", "E_000006", "E_000007", "E_000008", "E_000009", "E_000010", "E_000013", "E_000014", "E_000015"};

std::string EnemyTemplate(std::int32_t id) {
  const auto row = data::TableLoader::GetTable<data::EnemyTable>(id);
  if (row == nullptr || row->StringId.empty()) return {};
  // The list decides, not the existence of a template: E_000006 resolves to
  // battle/Views/Enemy/E_000006, while an id left out gets the plain view.
  if (std::find(kEnemiesWithOwnView.begin(), kEnemiesWithOwnView.end(), row->StringId) == kEnemiesWithOwnView.end()) {
    return std::string(ViewResolver::kPlainEnemy);
  }
  return std::string(ViewResolver::kEnemyFolder) + row->StringId;
}

}  // namespace

// The first match wins, so the order matters for an entity carrying several of these components.
std::string ViewResolver::Resolve(const fw::Frame& frame, fw::EntityRef entity) {
  // An entity already removed from the frame has no components to test.
  if (!frame.Exists(entity)) return {};
  if (frame.Has<sim::CharacterModel>(entity)) return std::string(kCharacter);
  if (frame.Has<sim::RangeComponent>(entity)) return std::string(kCharacterRange);
  if (const auto* enemy = frame.TryGet<sim::EnemyModel>(entity)) return EnemyTemplate(enemy->Id);
  if (const auto* minion = frame.TryGet<sim::MinionModel>(entity)) {
    return RowTemplate<data::MinionTable>(kMinionFolder, minion->Id);
  }
  if (const auto* projectile = frame.TryGet<sim::ProjectileComp>(entity)) {
    return RowTemplate<data::ProjectileTable>(kProjectileFolder, projectile->MProjectileInfo.Idx);
  }
  if (const auto* area = frame.TryGet<sim::AOEModel>(entity)) return RowTemplate<data::AoeTable>(kAreaFolder, area->Id);
  return {};
}

}  // namespace bc::battle
