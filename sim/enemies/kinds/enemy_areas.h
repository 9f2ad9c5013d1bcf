#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim::kinds {

// The strike areas an enemy owns in its Entities list.
struct EnemyAreas {
  // Places `count` areas of AoeTable id `areaId`: the first on the target,
  // every other at a whole-number point drawn in [-10, 10] (x, then y).
  static void Place(fw::Frame& f, EntityRef enemy, std::int32_t areaId, std::int32_t count);
  // The enemy battle's activation in two half-second phases: the effect on
  // every area, then each area's OnActivate, dropping an area whose turns
  // ran out. Once done (or without areas, or already done this turn,
  // pattern 3) it answers true.
  static bool Activate(fw::Frame& f, EntityRef enemy);
  // Turn end: a spent activation (pattern 3) is idle again.
  static bool ResetSpent(fw::Frame& f, EntityRef enemy);
  // Destroys every listed area and empties the list.
  static void RemoveAll(fw::Frame& f, EntityRef enemy);
};

}  // namespace bc::sim::kinds
