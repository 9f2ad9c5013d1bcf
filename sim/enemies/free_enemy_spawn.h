#pragma once

#include "data/tables/rows/stage_rows.h"
#include "platform/sim_framework/ecs/frame.h"

namespace bc::sim {

// The free enemies of a wave: scattered along the battlefield's border in
// the band 13 to 14 units from the centre, on one of the four sides.
struct FreeEnemySpawn {
  // The wave row of the mode's current wave, or nullptr.
  static std::shared_ptr<const data::StageTable> CurrentWaveRow(fw::Frame& f);
  // Spawns the row's free enemies (nothing in a boss stage). Returns how
  // many were made.
  static int Spawn(fw::Frame& f, const data::StageTable& wave);
};

}  // namespace bc::sim
