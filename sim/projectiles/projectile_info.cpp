/*
 * Computes a projectile's rotation; flight along (0, -1) gives 90 - 90 = 0 degrees, no turn.
 */
#include "sim/projectiles/projectile_info.h"

#include "platform/sim_framework/fp/fp_math.h"

namespace bc::sim {

FP ProjectileFacing(FPVector2 direction) {
  const FP theta = fw::FPMath::Atan2(-direction.Y, -direction.X);
  const FP degrees = theta * FP::Rad2Deg;
  return (degrees - FP(90)) * FP::Deg2Rad;
}

}  // namespace bc::sim
