#pragma once

#include <vector>

#include "platform/sim_framework/assets/entity_prototype.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The frame operations of the enemy side.
struct EnemyFrame {
  // A new entity from an enemy template, registered for the contact
  // callbacks with dynamic bodies and appended to SpawnEnemyList. The
  // caller fills its EnemyModel.
  static EntityRef CreateEnemy(fw::Frame& f, const fw::EntityPrototype& prototype);
  // Every entity with an EnemyModel, in component order: the one walk
  // order over all enemies, the same on both devices. Taken as a list so
  // the walk may destroy enemies.
  static std::vector<EntityRef> GetFilterEnemy(fw::Frame& f);
};

}  // namespace bc::sim
