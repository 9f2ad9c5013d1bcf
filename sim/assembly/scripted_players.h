#pragma once

#include <cstdint>
#include <optional>

#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"

namespace bc::sim {

// Two scripted players of a local battle: both join on the first tick
// (weapons 1 and 2 at level 1, in the given mode); in its control phase
// each aims its launch at the nearest living enemy (straight up when there
// is none), and in an ability choice each confirms its first offer.
class ScriptedPlayers {
 public:
  static constexpr int kPlayers = 2;

  ScriptedPlayers(const fw::Schema& schema, std::int32_t modeId) : schema_(schema), modeId_(modeId) {}

  // The players' commands for the tick that follows the frame.
  fw::TickInput Next(BattleFrame& f);

 private:
  std::optional<CommandMoveToTarget> Launch(BattleFrame& f, int slot);
  std::optional<CommandCheckAbilityItem> Choice(BattleFrame& f, int slot);

  const fw::Schema& schema_;
  std::int32_t modeId_;
  // A launch the frame did not take (the hero still idle) is sent again
  // half a second later.
  std::int32_t lastLaunchTurn_[kPlayers] = {-1, -1};
  std::int32_t lastLaunchTick_[kPlayers] = {0, 0};
  std::int32_t choiceTick_[kPlayers] = {0, 0};
};

}  // namespace bc::sim
