#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace bc::shell::shared {

// The random generator that the client and the game server share (WELL512
// family, with this package's own tempering mask). Unlike the shell's display
// shuffler it is a value that can be seeded and replayed; the statics draw
// from one process-wide instance. Main thread only.
class Well512 {
 public:
  using State = std::array<std::uint32_t, 16>;
  static constexpr std::uint32_t kMask = 0xDA442D20u;

  // Seeded with the low 32 bits of the device's local time in ticks.
  static std::shared_ptr<Well512> Create();
  // The sixteen state words are successive draws of a Park-Miller minimal
  // standard generator seeded with `seed` (each in 1 ... 2^31 - 2).
  static std::shared_ptr<Well512> Create(std::uint32_t seed);
  // A generator at exactly this state, for replaying known steps.
  Well512(const State& state, std::uint32_t index);

  std::uint32_t Next();
  // minValue + (draw mod (maxValue - minValue)); maxValue must exceed minValue.
  std::int32_t NextSelf(std::int32_t minValue, std::int32_t maxValue);
  // draw mod maxValue; maxValue must be positive.
  std::int32_t NextSelf(std::int32_t maxValue);

  // The same on the process-wide instance, made by Create() on first use.
  static std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
  static std::int32_t Next(std::int32_t maxValue);
  // 1 ... 10000.
  static std::int32_t BasisPoint();
  static Well512& BaseInstance();
  // Replaces the process-wide instance (none: made afresh on next use).
  static void SetBaseInstanceForTest(std::shared_ptr<Well512> instance);

  const State& state() const { return state_; }
  std::uint32_t index() const { return index_; }

 private:
  State state_{};
  std::uint32_t index_ = 0;
};

}  // namespace bc::shell::shared
