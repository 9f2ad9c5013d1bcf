#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim::kinds {

// Shots that fall on the enemy's target from offsets around it.
struct ConvergingVolley {
  std::int32_t Count = 0;
  std::int32_t RowId = 0;
  FP MinOffset;  // each offset component is drawn in [min, max]
  FP MaxOffset;
  FP DamageMultiplier;  // of the total attack times the row's damage
  bool PlayEffect = false;

  // Fires the volley, appending each projectile to `owned`. Per shot the
  // draws are the signs of x and y, then the sizes of x and y.
  void Fire(fw::Frame& f, EntityRef enemy, List<EntityRef>& owned) const;
  // Turns the path of every listed projectile off and empties the list.
  static void PathsOff(fw::Frame& f, List<EntityRef>& owned);
};

}  // namespace bc::sim::kinds
