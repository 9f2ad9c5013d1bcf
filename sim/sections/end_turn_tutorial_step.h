#pragma once

#include "platform/sim_framework/ecs/frame.h"

namespace bc::sim {

// The tutorial's step check at the end of a turn.
struct EndTurnTutorialStep {
  // True when the check took the battle to another section (the end of
  // turn's tick ends there).
  static bool Check(fw::Frame& f);
};

}  // namespace bc::sim
