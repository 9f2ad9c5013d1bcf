#pragma once

#include <cmath>
#include <cstdint>

#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::battle {

// The simulation's 16.16 numbers as engine floats, for what the views show:
// nothing converted this way decides anything.
inline float ToFloat(fw::FP value) {
  return static_cast<float>(static_cast<double>(value.Raw()) / static_cast<double>(fw::FP::kOneRaw));
}

// Engine floats into the simulation's 16.16 numbers, at the one border where
// presentation values (touch points turned into world points) enter the
// simulation. Rounded to the nearest 1/65536; a value that is not finite is
// 0 and one beyond the range that any world point can take saturates.
inline fw::FP ToFP(float value) {
  constexpr double kLimit = 1e12;  // far beyond any world point, well inside 64 bits
  if (!std::isfinite(value)) return fw::FP::_0;
  const double scaled = std::fmax(-kLimit, std::fmin(kLimit, static_cast<double>(value))) * 65536.0;
  return fw::FP::FromRaw(static_cast<std::int64_t>(std::llround(scaled)));
}

inline fw::FPVector2 ToFP(float x, float y) { return {ToFP(x), ToFP(y)}; }

}  // namespace bc::battle
