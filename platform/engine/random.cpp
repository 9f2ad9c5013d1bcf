/*
 * Draws its numbers from one process-wide Mersenne Twister engine held in an optional. Generator
 * seeds it from std::random_device when it is empty, unless InitState has put a seeded engine
 * there first. The ranges and the circle points use that same sequence, so a draw by one caller
 * shifts what the next one gets.
 */
#include "platform/engine/random.h"

#include <limits>
#include <optional>
#include <random>

#include "platform/core/statics.h"

namespace bc::engine {

namespace {

std::optional<std::mt19937>& State() {
  static std::optional<std::mt19937> state;
  return state;
}

const core::StaticReset reset_random{"engine.Random", [] { State().reset(); }, core::MovesState(State)};

std::mt19937& Generator() {
  auto& state = State();
  if (!state) state.emplace(std::random_device{}());
  return *state;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { State().emplace(seed); }

float Random::value() {
  // Every draw of the 32-bit generator maps onto 0..1 with both ends reachable.
  constexpr double kTop = std::numeric_limits<std::uint32_t>::max();
  return static_cast<float>(static_cast<double>(Generator()()) / kTop);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (min == max) return min;
  // 64 bits are needed because max - min can exceed an int. For Range(5, 2) the span is -3, the
  // offset is 0 to 2 and the result is 5, 4 or 3.
  const std::int64_t span = static_cast<std::int64_t>(max) - min;
  const std::int64_t magnitude = span < 0 ? -span : span;
  const std::int64_t offset = std::uniform_int_distribution<std::int64_t>(0, magnitude - 1)(Generator());
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vector2 Random::insideUnitCircle() {
  // Rejection keeps the points uniform over the disc.
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace bc::engine
