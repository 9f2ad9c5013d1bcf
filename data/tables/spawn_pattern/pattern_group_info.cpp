/*
 * Collects spawn points from the object tree into plain pointers, which must be collected again
 * after the tree changes.
 */
#include "data/tables/spawn_pattern/pattern_group_info.h"

#include "platform/engine/scene/game_object.h"

namespace bc::data {

void PatternGroupInfo::SetEnemyPatternInfo() {
  spawnPoints.clear();
  spawnPoints = gameObject().GetComponentsInChildren<EnemySpawnPoint>();
}

void PatternGroupInfo::SetProjectilePatternInfo() {
  projectileSpawnPoints.clear();
  projectileSpawnPoints = gameObject().GetComponentsInChildren<ProjectileSpawnPoint>();
}

// Leaves projectileSpawnPoints untouched; a caller that needs them calls SetProjectilePatternInfo
// on the group.
std::vector<PatternGroupInfo*> EnemySpawnPattern::GetPatterns() {
  auto groups = gameObject().GetComponentsInChildren<PatternGroupInfo>();
  for (PatternGroupInfo* group : groups) group->SetEnemyPatternInfo();
  return groups;
}

}  // namespace bc::data
