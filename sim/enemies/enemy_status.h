#pragma once

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The enemy side's view of its statuses. The status records and their
// rules belong to the statuses family; until it joins the build an enemy
// carries none, so it is never stunned and an added status is dropped.
struct EnemyStatus {
  static bool IsStunned(fw::Frame& f, EntityRef enemy);
};

}  // namespace bc::sim
