#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/rows/stage_rows.h"
#include "platform/sim_framework/ecs/frame.h"

namespace bc::sim {

// The choice of the pattern ids that the next spawn uses (PatternIdList).
struct StagePatterns {
  // The pattern ids of wave `wave` of the mode.
  static void SetStagePattern(fw::Frame& f, int wave);
  // The pattern ids of boss-stage turn `turn` of the current wave.
  static void SetBossStagePattern(fw::Frame& f, int turn);
  // Nothing without a row or PatternTypes; all PatternTypes in table order
  // when there are fewer than PatternCount; otherwise the first
  // PatternCount of them, shuffled with the frame's generator.
  static std::vector<std::int32_t> GetPatternIdList(fw::Frame& f, const data::StageTable* row);
  static std::vector<std::int32_t> GetBossPatternIdList(fw::Frame& f, const data::BossWaveTable* row);

  // The mode's StageTable rows, in table order.
  static std::vector<std::shared_ptr<const data::StageTable>> ModeRows(const fw::Frame& f);
  // The mode's BossWaveTable rows of the current wave, in table order.
  static std::vector<std::shared_ptr<const data::BossWaveTable>> BossRowsOfWave(const fw::Frame& f);
};

}  // namespace bc::sim
