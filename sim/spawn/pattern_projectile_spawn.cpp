/*
 * Fires the projectiles of one pattern entry, a group at a time, as PatternGroupClock finds them
 * due; there is no alert phase, and the result is true once the clock reports the pattern
 * finished.
 */
#include "data/tables/rows/battle_object_rows.h"
#include "data/tables/table_loader.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/spawn/pattern_spawn_data.h"
#include "sim/spawn/pattern_spawn_lists.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {

// Each point of the due group fires its projectile downwards, turned by the
// point's rotation, at the current player's hero.
bool EnemyPatternSpawner::SpawnPatternProjectile(fw::Frame& frame, PatternSpawnData& entry) {
  auto& f = BattleFrame::Of(frame);
  PatternGroupClock clock(f, entry);
  if (!clock.Due()) return false;
  for (const int point : clock.PointsOfGroup()) {
    const std::int32_t id = clock.Type(point);
    const auto row = data::TableLoader::GetTable<data::ProjectileTable>(id);
    const auto* prototype = AssetGetter::GetProjectileEntityPrototype(f, id);
    if (!row || prototype == nullptr) {
      f.Log(fw::LogLevel::Error, "Pattern " + std::to_string(entry.PatternId) + ": no projectile row or template for projectile " + std::to_string(id));
      // Skips this point only: the rest of the group fires, and the clock still advances, so the
      // point is not tried again.
      continue;
    }
    const FPVector2 from = clock.Position(point);
    // A target one unit away sets the direction: with no rotation, from (3, 5) it is (3, 4).
    const FPVector2 to = from + FPVector2::Rotate(FPVector2::Down(), clock.Rotation(point));
    const ProjectileInfo info =
        ProjectileFrame::GetProjectileInfo(f, *row, EUnitType::Enemy, EntityRef::None(), from, to, f.GetCurrentCharacterEntity(), true);
    ProjectileFrame::SpawnProjectile(f, *prototype, info);
  }
  return clock.Advance();
}

}  // namespace bc::sim
