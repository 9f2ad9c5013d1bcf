/*
 * Builds the battle's layer table on first use and shares that one object.
 */
#include "sim/state/battle_physics.h"

namespace bc::sim {

const fw::PhysicsLayers2D& BattleLayers() {
  static const fw::PhysicsLayers2D layers{"Default", "Character", "Enemy", "Boss", "Wall", "Enemy_BreakableProjectile"};
  return layers;
}

}  // namespace bc::sim
