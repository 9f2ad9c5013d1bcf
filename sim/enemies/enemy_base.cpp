/*
 * Finds an enemy kind's asset and narrows it; an asset of another type gives nullptr.
 */
#include "sim/enemies/enemy_base.h"

#include "sim/state/asset_getter.h"

namespace bc::sim {

const EnemyBase* EnemyBase::Of(const fw::Frame& f, std::int32_t enemyId) {
  return dynamic_cast<const EnemyBase*>(AssetGetter::GetEnemyData(f, enemyId));
}

}  // namespace bc::sim
