#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/ecs/rng_session.h"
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

// Two scripted players of a local battle. Both join on the first tick (by
// default as two returning players, see ReturningPlayers, in the given
// mode). In its control phase a player drags from its hero along the best
// launch of LaunchAimSearch, holding the drag in its tick input for a
// moment before it releases it as the launch command. In an ability choice
// each confirms one of its offers, drawn from a generator of its own that
// is seeded from the run's generator on the first tick.
class ScriptedPlayers {
 public:
  static constexpr int kPlayers = 2;
  // Ticks a drag is held before its release.
  static constexpr std::int32_t kAimTicks = 12;

  using Loadouts = std::array<ScriptedLoadout, kPlayers>;

  // A player some weeks into the game on each weapon given: the weapon at
  // level 9 with an upgrade from each of the three groups that level
  // opens, and the mastery stats of the first six steps of the mastery
  // track.
  static ScriptedLoadout ReturningPlayer(std::int32_t weaponId);
  // Weapons 1 and 6 as ReturningPlayer has them.
  static Loadouts ReturningPlayers();

  ScriptedPlayers(const fw::Schema& schema, std::int32_t modeId) : ScriptedPlayers(schema, modeId, ReturningPlayers()) {}
  ScriptedPlayers(const fw::Schema& schema, std::int32_t modeId, Loadouts loadouts)
      : schema_(schema), modeId_(modeId), loadouts_(std::move(loadouts)) {}

  // The players' input and commands for the tick that follows the frame.
  fw::TickInput Next(BattleFrame& f);

 private:
  // A drag in progress: started on a tick, released kAimTicks later.
  struct Drag {
    std::int32_t StartTick = 0;
    FPVector2 From;
    FPVector2 To;
  };

  void Aim(BattleFrame& f, int slot, fw::PlayerTick& tick);
  std::optional<CommandCheckAbilityItem> Choice(BattleFrame& f, int slot);

  const fw::Schema& schema_;
  std::int32_t modeId_;
  Loadouts loadouts_;
  fw::RngSession choices_;
  std::optional<Drag> drag_[kPlayers];
  // A launch the frame did not take (the hero still idle) is aimed again
  // half a second later.
  std::int32_t lastLaunchTurn_[kPlayers] = {-1, -1};
  std::int32_t lastLaunchTick_[kPlayers] = {0, 0};
  std::int32_t choiceTick_[kPlayers] = {0, 0};
};

}  // namespace bc::sim
