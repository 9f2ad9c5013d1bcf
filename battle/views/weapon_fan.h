#pragma once

#include <vector>

#include "platform/sim_framework/fp/fp.h"

namespace bc::battle {

// The turns, in degrees, of `count` copies fanned evenly over `spread`
// degrees and centred on the weapon's direction: i × d − spread / 2 with
// d = spread / (count − 1) in fixed point (0 for a single copy, which so
// sits at −spread / 2). None when count is below one raw unit.
std::vector<float> FanTurns(fw::FP count, fw::FP spread);

}  // namespace bc::battle
