#pragma once

#include "platform/sim_framework/ecs/system.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// Removes dead minions once their death has played, after their kind's
// OnDied (a bomb frog's blast).
class MinionSystem : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "MinionSystem"; }
  void Update(fw::Frame& f) override;

  // One minion's tick.
  static void UpdateMinion(fw::Frame& f, EntityRef minion);
};

}  // namespace bc::sim
