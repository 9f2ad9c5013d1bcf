#pragma once

#include <memory>

#include "data/tables/rows/battle_object_rows.h"
#include "platform/sim_framework/assets/entity_prototype.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// A projectile a hero's passive fires at the enemies: the numbers the
// shooter sets on top of what the projectile's row gives.
struct HeroShot {
  std::int32_t ProjectileId = 0;
  EntityRef Attacker;
  FPVector2 Departure;
  FPVector2 Destination;
  FP Damage;
  bool IsCritical = false;
  FP SplashArea;
};

// Spawns the shot from its template with the info of its row.
void SpawnHeroShot(fw::Frame& f, const fw::EntityPrototype& prototype, const data::ProjectileTable& row, const HeroShot& shot);

// What the fire orbs need of the projectiles family until its frame
// operations are linked in; the default fires nothing.
class HeroShotRules {
 public:
  virtual ~HeroShotRules() = default;
  virtual void Spawn(fw::Frame&, const fw::EntityPrototype&, const data::ProjectileTable&, const HeroShot&) {}

  static HeroShotRules& Current();
  static void Install(std::shared_ptr<HeroShotRules> rules);
};

}  // namespace bc::sim
