/*
 * Steps a 64-bit linear congruential state and maps its 32-bit outputs to integer and FP ranges.
 * The ranged draws scale through Below, which uses two outputs per value. Sessions with equal
 * state stay in step only while they make the same calls with the same kinds of range, because an
 * empty range returns min without drawing.
 */
#include "platform/sim_framework/ecs/rng_session.h"

#include "platform/sim_framework/fp/int128.h"

namespace bc::fw {

RngSession RngSession::FromSeed(std::int32_t seed) {
  RngSession rng;
  rng.State = 0;
  // The increment must be odd for the state to run through its full period of 2^64. Going through
  // unsigned keeps negative seeds to 32 bits: seed -1 gives 0x1FFFFFFFF.
  rng.Increment = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 1) | 1u;
  rng.NextUInt32();
  rng.State += 0x853C49E6748FEA9BULL ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
  rng.NextUInt32();
  return rng;
}

std::uint32_t RngSession::NextUInt32() {
  const std::uint64_t old = State;
  State = old * 6364136223846793005ULL + Increment;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32 into 0 when rot is 0, as shifting by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// A value in [0, bound) from 64 random bits by multiplication (bound > 0).
std::uint64_t RngSession::Below(std::uint64_t bound) {
  const std::uint64_t bits = (static_cast<std::uint64_t>(NextUInt32()) << 32) | NextUInt32();
  // Keeps the high half of the 128-bit product, that is bits * bound / 2^64: bits of 2^63 with
  // bound 10 give 5.
  return static_cast<std::uint64_t>((static_cast<UInt128>(bits) * bound) >> 64);
}

FP RngSession::Next() { return FP::FromRaw(static_cast<std::int64_t>(NextUInt32() >> 16)); }

FP RngSession::NextInclusive() { return FP::FromRaw(static_cast<std::int64_t>(Below(FP::kOneRaw + 1))); }

std::int32_t RngSession::Next(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  // Widened first because the span can exceed 32 signed bits: the full int32 range gives
  // 4294967295.
  const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<std::int32_t>(min + static_cast<std::int64_t>(Below(range)));
}

std::int32_t RngSession::NextInclusive(std::int32_t min, std::int32_t max) {
  if (max < min) return min;
  const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  return static_cast<std::int32_t>(min + static_cast<std::int64_t>(Below(range)));
}

FP RngSession::Next(FP min, FP max) {
  if (max <= min) return min;
  // Unsigned subtraction wraps, so the distance is right even where a signed one would overflow.
  const auto range = static_cast<std::uint64_t>(max.Raw()) - static_cast<std::uint64_t>(min.Raw());
  return FP::FromRaw(static_cast<std::int64_t>(static_cast<std::uint64_t>(min.Raw()) + Below(range)));
}

FP RngSession::NextInclusive(FP min, FP max) {
  if (max < min) return min;
  const auto range = static_cast<std::uint64_t>(max.Raw()) - static_cast<std::uint64_t>(min.Raw());
  // Here range + 1 would wrap to 0, which Below does not accept, so 64 random bits are used
  // directly.
  if (range == UINT64_MAX) return FP::FromRaw(static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt32()) << 32) | NextUInt32()));
  return FP::FromRaw(static_cast<std::int64_t>(static_cast<std::uint64_t>(min.Raw()) + Below(range + 1)));
}

}  // namespace bc::fw
