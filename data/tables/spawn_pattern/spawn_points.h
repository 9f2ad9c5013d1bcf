#pragma once

#include <cstdint>

#include "platform/engine/scene/component.h"

namespace bc::data {

// Where one enemy of a spawn pattern appears; its position and rotation are
// those of its object.
class EnemySpawnPoint : public engine::Component {
 public:
  std::int32_t mEnemyId = 0;         // EnemyTable Id of the enemy spawned here
  std::int32_t mProjectileType = 0;  // projectile kind of the point
};

// Where one projectile of a projectile pattern appears.
class ProjectileSpawnPoint : public engine::Component {
 public:
  std::int32_t mProjectileType = 0;
};

}  // namespace bc::data
