#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim::kinds {

// One projectile an enemy fires: its ProjectileTable row, the way it flies
// and the damage that replaces the row's.
struct EnemyShotOrder {
  std::int32_t RowId = 0;
  EntityRef Attacker;
  FPVector2 Departure;
  FPVector2 Destination;
  EntityRef Target;  // none when not aimed
  bool IsSpawnEffect = false;
  FP Damage;
};

// How an enemy's shot becomes a projectile. The default builds the
// projectile record of the row, puts the order's damage in it and spawns
// it from the row's template (none without the row or the template).
class EnemyShotRules {
 public:
  virtual ~EnemyShotRules() = default;
  virtual EntityRef SpawnEnemyShot(fw::Frame& f, const EnemyShotOrder& order);

  static EnemyShotRules& Current();
  static void Install(std::shared_ptr<EnemyShotRules> rules);
};

// The enemy shot of the kinds: the order filled from the enemy and fired.
struct EnemyShot {
  // FP of the row's Damage, nothing without the row.
  static std::optional<FP> RowDamage(std::int32_t rowId);
  // Fires row `rowId` from the enemy with the damage `damageOf(rowDamage)`;
  // a row that does not exist fires nothing. Returns the projectile (none
  // when nothing was spawned).
  template <typename DamageOf>
  static EntityRef Fire(fw::Frame& f, EnemyShotOrder order, DamageOf damageOf) {
    const auto rowDamage = RowDamage(order.RowId);
    if (!rowDamage) return EntityRef::None();
    order.Damage = damageOf(*rowDamage);
    return EnemyShotRules::Current().SpawnEnemyShot(f, order);
  }
  // The enemy's position plus its shot offset.
  static FPVector2 ShotPosition(fw::Frame& f, EntityRef enemy);
};

}  // namespace bc::sim::kinds
