/*
 * Computes fan angles in fixed point, converting each to float only at the end.
 */
#include "battle/views/weapon_fan.h"

#include "battle/scene/fixed_point_conversion.h"

namespace bc::battle {

std::vector<float> FanTurns(fw::FP count, fw::FP spread) {
  std::vector<float> turns;
  if (count.Raw() < 1) return turns;
  const fw::FP step = count == fw::FP::_1 ? fw::FP::_0 : spread / (count - fw::FP::_1);
  const fw::FP start = spread / fw::FP::_2;
  // Count 3, spread 60: step 30, start 30, turns -30, 0, 30.
  for (int i = 0; fw::FP(i) < count; ++i) turns.push_back(ToFloat(fw::FP(i) * step - start));
  return turns;
}

}  // namespace bc::battle
