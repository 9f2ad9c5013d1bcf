#pragma once

#include <array>
#include <cstdint>

namespace bc::shell {

// The client's process-wide generator (WELL512) for randomness that needs no
// reproducibility, such as shuffling a display list. The battle simulation has
// its own deterministic generator and never draws from this one. The state is
// seeded from the device clock on first use. Main thread only.
class Well512 {
 public:
  using State = std::array<std::uint32_t, 16>;

  static std::uint32_t Next();
  // In 0 .. maxValue - 1; a maxValue of 0 or less is an argument error.
  static std::uint32_t Next(std::int32_t maxValue);
  // In minValue .. maxValue - 1, the remainder taken in 64 bits; maxValue not
  // above minValue is an argument error.
  static std::uint32_t Next(std::int32_t minValue, std::int32_t maxValue);

  // Pins the state so that draws can be predicted; an index above 15 is an
  // argument error.
  static void SetStateForTest(const State& state, std::uint32_t index);
  static State StateForTest();
  static std::uint32_t IndexForTest();
};

}  // namespace bc::shell
