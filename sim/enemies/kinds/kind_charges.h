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

// The start-turn section walks every living enemy again from the first
// after each enemy that held it, so a skill that acts on every call would
// act once per hold. Such skills act on the first call of the section.
struct OncePerStartTurn {
  // The start of the section: the skill may act again.
  static void Open(fw::Frame& f, EntityRef enemy);
  // True on the first call after Open, false on every later one.
  static bool Take(fw::Frame& f, EntityRef enemy);
};

}  // namespace bc::sim::kinds
