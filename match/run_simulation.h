#pragma once

#include <memory>

#include "platform/sim_framework/ecs/simulation.h"

namespace bc::match {

// The simulation every run of this client steps: the battle assembled from
// the content folder once per process, unless another was put in its place.
struct RunSimulation {
  static std::shared_ptr<const fw::Simulation> Get();
  // Replaces the battle (none: back to the battle).
  static void Use(std::shared_ptr<const fw::Simulation> simulation);
};

}  // namespace bc::match
