#pragma once

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::battle {

// What a released drag comes to.
enum class LaunchVerdict {
  Launch,    // the drag becomes the launch command
  TooShort,  // below the weapon's minimum distance: nothing is sent, the points stay
  Wall,      // a wall lies on the (capped) path: nothing is sent, the points are cleared
  NoHero,    // the turn's hero is not placed: there is nothing to launch
};

// The checks a released drag passes before the client sends it: the drag's
// length against the current weapon's minimum, then a ray from the current
// hero along the drag, capped at the weapon's maximum, against the battle's
// walls. The simulation clamps the launch itself; these checks only keep
// the client from sending a launch that would end in a wall.
struct DragLaunch {
  // The length of `v` in 16.16: each square rounded as (a*a + 32768) >> 16,
  // the two summed, then the fixed-point square root. Not the exact 128-bit
  // magnitude: the rounding of each square is part of the check.
  static fw::FP Length(fw::FPVector2 v);
  // `start` and `current` are the drag's ends in world units.
  static LaunchVerdict Check(const fw::Frame& frame, fw::FPVector2 start, fw::FPVector2 current);
};

}  // namespace bc::battle
