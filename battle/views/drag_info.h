#pragma once

#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::battle {

// The aim of the drag now shown: its clamped length, the drag reversed
// (start minus current, the way the hero will not go), and whether a wall
// lies on the aim within that length. All zero while the drag is too short.
struct DragInfo {
  fw::FP distance;
  fw::FPVector2 dragDirection;
  bool isWallDir = false;
};

}  // namespace bc::battle
