/*
 * Produces pseudo-random numbers from sixteen state words and a rotating index. A seed is
 * stretched into the state, Next advances it by one step, and the ranged draws reduce that raw
 * value by a modulo. The static draws go through BaseInstance, so they all consume one shared
 * sequence, and an extra draw anywhere shifts the results that follow.
 */
#include "shell/Common/well512.h"

#include <random>
#include <string>

#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "support/time/time_zones.h"

namespace bc::shell::shared {
namespace {

std::shared_ptr<Well512>& Base() {
  static std::shared_ptr<Well512> base;
  return base;
}

const core::StaticReset reset{"shared::Well512", [] { Base().reset(); }, core::MovesState(Base)};

}  // namespace

Well512::Well512(const State& state, std::uint32_t index) : state_(state), index_(index) {
  // An index above 15 would make the first unmasked read in Next run past the state array.
  if (index > 15) throw core::ArgumentOutOfRangeException("index must be 0 .. 15, was " + std::to_string(index));
}

std::shared_ptr<Well512> Well512::Create() {
  const core::DateTime local = support::time::ToLocalFromUtc(core::DeviceClock::UtcNow());
  // The cast keeps the low 32 bits of the tick count.
  return Create(static_cast<std::uint32_t>(local.Ticks()));
}

std::shared_ptr<Well512> Well512::Create(std::uint32_t seed) {
  // Park-Miller draws lie in 1 ... 2^31 - 2; a seed of 0 (mod 2^31 - 1) is taken as 1 by the engine.
  std::minstd_rand seeder(seed);
  State state{};
  // Each word is at least 1, so the state is never all zeros, from which Next could only produce
  // zeros.
  for (auto& word : state) word = static_cast<std::uint32_t>(seeder());
  return std::make_shared<Well512>(state, 0);
}

std::uint32_t Well512::Next() {
  auto& s = state_;
  std::uint32_t a = s[index_];
  std::uint32_t c = s[(index_ + 13) & 15u];
  const std::uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
  c = s[(index_ + 9) & 15u];
  c ^= c >> 11;
  a = s[index_] = b ^ c;
  const std::uint32_t d = a ^ ((a << 5) & kMask);
  // Adding 15 modulo 16 steps the index back by one without going negative: 5 becomes 4, and 0
  // becomes 15.
  index_ = (index_ + 15) & 15u;
  // The old word of the new slot is read before the next line overwrites it, since it is part of
  // the mix.
  a = s[index_];
  s[index_] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
  return s[index_];
}

std::int32_t Well512::NextSelf(std::int32_t minValue, std::int32_t maxValue) {
  // Equal bounds are refused too, because a span of 0 would divide by zero below.
  if (maxValue <= minValue) {
    throw core::ArgumentOutOfRangeException("maxValue " + std::to_string(maxValue) + " must be above minValue " +
                                            std::to_string(minValue));
  }
  // The span may exceed int32 (e.g. INT32_MIN .. INT32_MAX); in 64 bits nothing overflows.
  const auto span = static_cast<std::uint64_t>(std::int64_t{maxValue} - minValue);
  // For bounds 1 and 10001 the span is 10000, so a draw of 20005 gives 1 + 5 = 6.
  return static_cast<std::int32_t>(std::int64_t{minValue} + static_cast<std::int64_t>(Next() % span));
}

std::int32_t Well512::NextSelf(std::int32_t maxValue) {
  if (maxValue <= 0) {
    throw core::ArgumentOutOfRangeException("maxValue must be positive, was " + std::to_string(maxValue));
  }
  return static_cast<std::int32_t>(Next() % static_cast<std::uint32_t>(maxValue));
}

Well512& Well512::BaseInstance() {
  auto& base = Base();
  if (!base) base = Create();
  return *base;
}

// Ownership is shared, so the caller can keep its pointer and inspect the state after draws.
void Well512::SetBaseInstanceForTest(std::shared_ptr<Well512> instance) { Base() = std::move(instance); }

std::int32_t Well512::Next(std::int32_t minValue, std::int32_t maxValue) {
  return BaseInstance().NextSelf(minValue, maxValue);
}

std::int32_t Well512::Next(std::int32_t maxValue) { return BaseInstance().NextSelf(maxValue); }

// The upper bound is exclusive, hence 10001 to make 10000 reachable.
std::int32_t Well512::BasisPoint() { return Next(1, 10001); }

}  // namespace bc::shell::shared
