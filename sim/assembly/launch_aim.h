#pragma once

#include <cstdint>

#include "sim/state/battle_frame.h"

namespace bc::sim {

// Where a player would drag to launch the current hero: the drag (from
// the hero towards the end of the move) and the living enemies the
// attack at the end of that move would hit.
struct LaunchAim {
  FPVector2 Drag;
  std::int32_t Swept = 0;
};

// The best of a fixed set of launches for the hero of the slot: every
// direction in steps of 360 / kDirections degrees, counter-clockwise from
// up, times every drag length from the weapon's shortest to its longest
// move in kLengths steps. A launch whose move would end in a wall is not
// taken. A launch hits the living enemies in the fan the attack takes at
// the end of the move (it widens with the length of the move), except
// those the hero's body touches on its way: they are pushed aside. The
// launch that hits the most bosses wins, then the one with the most kills
// (enemies a single hit of the hero's attack would kill), then the most
// hits, then the longer drag (more range and mana), then the earlier
// direction. With no enemy in reach of any launch the hero goes as far as
// it can towards the nearest living enemy (straight up when there is none).
struct LaunchAimSearch {
  static constexpr std::int32_t kDirections = 72;
  static constexpr std::int32_t kLengths = 8;

  static LaunchAim Best(BattleFrame& f, int slot);
};

}  // namespace bc::sim
