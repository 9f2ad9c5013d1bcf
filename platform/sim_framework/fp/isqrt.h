#pragma once

#include <cstdint>

#include "platform/sim_framework/fp/int128.h"

namespace bc::fw {

// Integer square root of n rounded to the nearest integer (a tie cannot
// occur for integers). Shared by FPMath::Sqrt and the vector magnitudes.
std::uint64_t RoundedSqrt(UInt128 n);

}  // namespace bc::fw
