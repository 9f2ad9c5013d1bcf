#pragma once

#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/spawn/pattern_spawn_data.h"

namespace bc::sim {

// The group timing that enemy and projectile patterns share: each tick adds
// the frame's delta time, and the group under CurGroupIndex is due once the
// time since the previous group exceeds its delay. Reads of the entry's
// lists are bounds-checked: a missing rotation is 0, a missing group never
// holds points.
class PatternGroupClock {
 public:
  PatternGroupClock(fw::Frame& f, PatternSpawnData& entry);

  // Counts the tick; true when the current group is due.
  bool Due();
  // The points of the current group, in point order.
  std::vector<int> PointsOfGroup() const;
  std::int32_t Type(int point) const;
  FPVector2 Position(int point) const;
  FP Rotation(int point) const;
  // Moves to the next group; true (and the entry ended) after the last.
  bool Advance();

 private:
  fw::Frame& f_;
  PatternSpawnData& entry_;
  std::vector<std::uint8_t> groups_;
  std::vector<std::int32_t> types_;
  std::vector<FPVector2> positions_;
  std::vector<FP> rotations_;
  std::vector<FP> times_;
};

}  // namespace bc::sim
