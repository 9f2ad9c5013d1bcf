#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"

namespace bc::sim {

// What a scripted player brings to the battle when it joins.
struct ScriptedLoadout {
  std::int32_t WeaponId = 1;
  std::int32_t WeaponLevel = 1;
  std::vector<std::int32_t> UpgradeIds;
  std::vector<std::int32_t> MasteryKeys;    // pairwise with the values
  std::vector<std::int32_t> MasteryValues;
};

// Two scripted players of a local battle: both join on the first tick
// (by default weapons 1 and 2 at level 1 without upgrades, in the given
// mode); in its control phase
// each aims its launch at the nearest living enemy (straight up when there
// is none), and in an ability choice each confirms its first offer.
class ScriptedPlayers {
 public:
  static constexpr int kPlayers = 2;

  using Loadouts = std::array<ScriptedLoadout, kPlayers>;

  ScriptedPlayers(const fw::Schema& schema, std::int32_t modeId) : ScriptedPlayers(schema, modeId, {{{1, 1, {}}, {2, 1, {}}}}) {}
  ScriptedPlayers(const fw::Schema& schema, std::int32_t modeId, Loadouts loadouts)
      : schema_(schema), modeId_(modeId), loadouts_(std::move(loadouts)) {}

  // The players' commands for the tick that follows the frame.
  fw::TickInput Next(BattleFrame& f);

 private:
  std::optional<CommandMoveToTarget> Launch(BattleFrame& f, int slot);
  std::optional<CommandCheckAbilityItem> Choice(BattleFrame& f, int slot);

  const fw::Schema& schema_;
  std::int32_t modeId_;
  Loadouts loadouts_;
  // A launch the frame did not take (the hero still idle) is sent again
  // half a second later.
  std::int32_t lastLaunchTurn_[kPlayers] = {-1, -1};
  std::int32_t lastLaunchTick_[kPlayers] = {0, 0};
  std::int32_t choiceTick_[kPlayers] = {0, 0};
};

}  // namespace bc::sim
