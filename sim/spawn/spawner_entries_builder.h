#pragma once

#include "platform/sim_framework/ecs/frame.h"

namespace bc::sim {

// Turns the listed pattern ids (PatternIdList) into spawner entries with
// the levels of the wave, or of the boss-stage wave, and empties the list.
struct SpawnerEntriesBuilder {
  static bool Build(fw::Frame& f);
};

}  // namespace bc::sim
