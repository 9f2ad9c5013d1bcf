/*
 * Keeps one generator of sixteen words and an index behind Current, and seeds it lazily in Get.
 * The ranged draws reduce a raw draw from Next(), so each successful call advances the shared
 * state by one step. The test functions set or read that same state.
 */
#include "shell/Frameworks/well512.h"

#include <optional>
#include <random>
#include <string>

#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "support/time/time_zones.h"

namespace bc::shell {
namespace {

constexpr std::uint32_t kMask = 0xDA442D24u;

struct Generator {
  Well512::State state{};
  std::uint32_t index = 0;
};

// Sixteen non-negative 31-bit values from a 32-bit Mersenne twister seeded
// with the local time's ticks, truncated to 32 bits.
Generator Seeded() {
  const core::DateTime local = support::time::ToLocalFromUtc(core::DeviceClock::UtcNow());
  std::mt19937 seeder(static_cast<std::uint32_t>(local.Ticks()));
  Generator g;
  for (auto& word : g.state) word = seeder() >> 1;
  return g;
}

std::optional<Generator>& Current() {
  // A function-local static is built on first call, so it exists whenever `reset` or a draw
  // reaches it.
  static std::optional<Generator> current;
  return current;
}

// The reset action empties the optional, so the following Get seeds anew.
const core::StaticReset reset{"Well512", [] { Current().reset(); }, core::MovesState(Current)};

Generator& Get() {
  auto& current = Current();
  if (!current) current = Seeded();
  return *current;
}

}  // namespace

std::uint32_t Well512::Next() {
  Generator& g = Get();
  auto& s = g.state;
  std::uint32_t a = s[g.index];
  // The mask wraps the offset round the sixteen words: index 5 reads word 18 & 15 = 2.
  std::uint32_t c = s[(g.index + 13) & 15];
  const std::uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
  c = s[(g.index + 9) & 15];
  c ^= c >> 11;
  a = s[g.index] = b ^ c;
  const std::uint32_t d = a ^ ((a << 5) & kMask);
  // Adding 15 modulo 16 steps back by one: 5 becomes 4, and 0 becomes 15.
  g.index = (g.index + 15) & 15;
  a = s[g.index];
  s[g.index] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
  return s[g.index];
}

std::uint32_t Well512::Next(std::int32_t maxValue) {
  if (maxValue <= 0) {
    throw core::ArgumentOutOfRangeException("maxValue must be positive, was " + std::to_string(maxValue));
  }
  return Next() % static_cast<std::uint32_t>(maxValue);
}

std::uint32_t Well512::Next(std::int32_t minValue, std::int32_t maxValue) {
  if (maxValue <= minValue) {
    throw core::ArgumentOutOfRangeException("maxValue " + std::to_string(maxValue) + " must be above minValue " +
                                            std::to_string(minValue));
  }
  // Widened first because the span can exceed 32 signed bits.
  const std::int64_t range = std::int64_t{maxValue} - minValue;
  // For -3 to 4 the range is 7: a draw of 10 gives 0, while 7 gives -3, returned as 4294967293,
  // which the caller must convert back to signed.
  return static_cast<std::uint32_t>(minValue + static_cast<std::int64_t>(Next()) % range);
}

void Well512::SetStateForTest(const State& state, std::uint32_t index) {
  // Next() uses the index unmasked for its first read, so 16 would reach past the array.
  if (index > 15) throw core::ArgumentOutOfRangeException("index must be 0 .. 15, was " + std::to_string(index));
  Current() = Generator{state, index};
}

// Reading the state also seeds the generator if nothing has yet.
Well512::State Well512::StateForTest() { return Get().state; }

std::uint32_t Well512::IndexForTest() { return Get().index; }

}  // namespace bc::shell
