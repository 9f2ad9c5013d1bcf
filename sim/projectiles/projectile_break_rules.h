#pragma once

#include "sim/projectiles/projectile_comp.h"
#include "sim/weapons/weapon_base.h"

namespace bc::sim {

// The projectiles' side of the weapon skills: a projectile a skill strikes
// breaks as any projectile ends, with its hit event.
class ProjectileBreakRules : public WeaponHitRules {
 public:
  void DestroyProjectile(fw::Frame& f, EntityRef projectile) override { ProjectileComp::DestroyProjectile(f, projectile); }
};

}  // namespace bc::sim
