#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/spawn_pattern/spawn_points.h"
#include "platform/engine/scene/component.h"

namespace bc::data {

// One spawn group of a pattern template.
class PatternGroupInfo : public engine::Component {
 public:
  std::int32_t mGroupIndex = 0;
  float mSpawnDelayTime = 0;
  bool isRandomGroup = false;
  std::vector<std::int32_t> randomEnemyList;
  std::vector<EnemySpawnPoint*> spawnPoints;
  std::vector<ProjectileSpawnPoint*> projectileSpawnPoints;

  // Refills spawnPoints with every active EnemySpawnPoint of this group's
  // subtree, in hierarchy order.
  void SetEnemyPatternInfo();
  // The same for projectileSpawnPoints.
  void SetProjectilePatternInfo();
};

// Root marker of a pattern template.
class EnemySpawnPattern : public engine::Component {
 public:
  // Every active group of the template in hierarchy order, each with its
  // enemy spawn points collected afresh.
  std::vector<PatternGroupInfo*> GetPatterns();
};

}  // namespace bc::data
