#pragma once

#include <cstdint>

#include "platform/sim_framework/fp/fp.h"

namespace bc::fw {

// The frame's deterministic random generator (a permuted congruential
// generator, 32-bit output). Its state lives in the frame, so it is copied,
// rolled back and serialised with it; every draw advances it once.
struct RngSession {
  std::uint64_t State = 0;
  std::uint64_t Increment = 1;

  static RngSession FromSeed(std::int32_t seed);

  std::uint32_t NextUInt32();
  // FP in [0, 1).
  FP Next();
  // FP in [0, 1], both ends included.
  FP NextInclusive();
  // Integer in [min, max): max excluded; min when max <= min.
  std::int32_t Next(std::int32_t min, std::int32_t max);
  // Integer in [min, max], both included.
  std::int32_t NextInclusive(std::int32_t min, std::int32_t max);
  // FP in [min, max) by raw value; min when max <= min.
  FP Next(FP min, FP max);
  // FP in [min, max] by raw value.
  FP NextInclusive(FP min, FP max);

  friend bool operator==(const RngSession&, const RngSession&) = default;

 private:
  std::uint64_t Below(std::uint64_t bound);
};

}  // namespace bc::fw
