#pragma once

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim::kinds {

// The rates a buffing enemy adds to every other living enemy within its
// radius (enemy and boss layers).
struct AllyBuff {
  FP Radius;
  FP AttackRate;
  FP MaxHealthRate;  // the gain in maximum health also heals
  FP MoveSpeedRate;

  void Apply(fw::Frame& f, EntityRef caster) const;
};

}  // namespace bc::sim::kinds
