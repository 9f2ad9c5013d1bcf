#pragma once

#include "platform/async/task.h"
#include "platform/engine/scene/routine_host.h"
#include "platform/sim_framework/ecs/entity_ref.h"

namespace bc::match {

struct LocalPlayerData {
  fw::EntityRef entityRef;
  fw::PlayerRef playerRef;
  bool operator==(const LocalPlayerData&) const = default;
};

// Finds, once per run, the local player and its character in the running
// simulation, and hands them to whoever waits.
class SimulationHelper {
 public:
  static void Initialize();
  // At once when found; else waits (no time limit) until the character exists.
  static async::Task<LocalPlayerData> GetLocalPlayerRefAsync();
  // The search, one step per frame: ends once the verified frame holds a
  // character of a player local to this device.
  static engine::Routine FindLocalPlayer();
};

}  // namespace bc::match
