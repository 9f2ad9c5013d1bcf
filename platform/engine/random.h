#pragma once

#include <cstdint>

#include "platform/engine/ui/vector2.h"

namespace bc::engine {

// The engine's process-wide random numbers for presentation code (the battle
// simulation has its own deterministic generator). Seeded unpredictably at
// first use unless InitState pins it; a statics reset forgets the state.
// Main thread only.
class Random {
 public:
  static void InitState(std::uint32_t seed);

  // From 0 to 1, both included.
  static float value();
  // From `min` to `max`, both included (either order).
  static float Range(float min, float max);
  // From `min` included to `max` excluded; `min` when they are equal. With
  // `max` below `min` the range runs downwards: from `min` to `max` excluded.
  static int Range(int min, int max);
  // A point inside or on the circle of radius 1 around the origin.
  static Vector2 insideUnitCircle();
};

}  // namespace bc::engine
