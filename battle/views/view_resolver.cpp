#include "battle/views/view_resolver.h"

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
  if (row == nullptr || row->StringId.empty()) return {};
  return std::string(folder) + row->StringId;
}

}  // namespace

std::string ViewResolver::Resolve(const fw::Frame& frame, fw::EntityRef entity) {
  if (!frame.Exists(entity)) return {};
  if (frame.Has<sim::CharacterModel>(entity)) return std::string(kCharacter);
  if (frame.Has<sim::RangeComponent>(entity)) return std::string(kCharacterRange);
  if (const auto* enemy = frame.TryGet<sim::EnemyModel>(entity)) return RowTemplate<data::EnemyTable>(kEnemyFolder, enemy->Id);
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
