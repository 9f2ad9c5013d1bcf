#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// One timed condition of a hero or an enemy, kept in the holder's
// StatusDataList. Fields in storage order.
struct StatusData {
  std::int32_t Idx = 0;  // StatusTable Id: the kind
  std::int32_t Filler0 = 0;
  EntityRef TargetEntity;  // the holder
  EntityRef ShootEntity;   // the hero that gave it; none on enemies
  FP Turn;                 // turns left
  FP Value;                // the amount, meaning per kind
  friend bool operator==(const StatusData&, const StatusData&) = default;
};

static_assert(fw::FrameData<StatusData>);

}  // namespace bc::sim
