#pragma once

#include "platform/sim_framework/ecs/frame.h"

namespace bc::sim {

// The shared level of both players.
struct LevelUpExperience {
  // Spends MaxExp of the pool, takes the next requirement from the
  // experience table at position Level (in table order) and raises Level.
  // Past the last row the last row's requirement stays in force (logged
  // once per battle); an empty table keeps the current requirement.
  static void LevelUp(fw::Frame& f);
  // Whether the pool holds a whole level. A requirement of 0 or less (no
  // experience rows, or a row of 0) never levels: it would level up and
  // offer abilities for ever without the turn reaching its end.
  static bool HasLevelUp(fw::Frame& f);
};

}  // namespace bc::sim
