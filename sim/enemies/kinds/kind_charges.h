#pragma once

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim::kinds {

// The charge counters of the start-turn-init hook. Each counts whole turns
// in Tmp_ConditionValue and fires when the count equals ValueA exactly, so
// a fractional ValueA never fires. Every charge answers true.
struct KindCharges {
  // Counts the turns the living, unstunned enemy starts with its target in
  // its attack range; firing casts and charges the skill (pattern 1).
  static bool RangedCharge(fw::Frame& f, EntityRef enemy);
  // Counts every turn while idle (pattern 0); firing casts and charges.
  static bool Charge(fw::Frame& f, EntityRef enemy);
  // Counts every turn while idle or ready (0 or -1); firing charges the
  // strike (pattern 1) without casting.
  static bool CycleCount(fw::Frame& f, EntityRef enemy);
};

}  // namespace bc::sim::kinds
