#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/errors.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/fixed_string.h"
#include "platform/sim_framework/ecs/frame_heap.h"
#include "platform/sim_framework/ecs/frame_timer.h"
#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"

// Value conventions shared by every record of the battle state.
namespace bc::sim {

using fw::EntityRef;
using fw::FP;
using fw::FPVector2;
using fw::FrameTimer;
using fw::HashSet;
using fw::List;
using fw::PlayerRef;
using fw::String128;
using fw::String64;

// The state's boolean: four bytes, 0 false and 1 true, so records keep a
// fixed layout without padding.
struct Bool32 {
  std::int32_t Raw = 0;

  constexpr Bool32() = default;
  constexpr Bool32(bool value) : Raw(value ? 1 : 0) {}  // NOLINT: implicit by design
  constexpr operator bool() const { return Raw != 0; }     // NOLINT: implicit by design
  friend constexpr bool operator==(Bool32 a, Bool32 b) { return (a.Raw != 0) == (b.Raw != 0); }
};
static_assert(sizeof(Bool32) == 4 && std::is_trivially_copyable_v<Bool32>);

// A fixed-size array of the state (the two-player arrays, the input slots,
// the offered abilities). Indexing outside its length is an error, never a
// read of a neighbouring field.
template <typename T, std::size_t N>
struct FixedArray {
  T Items[N] = {};

  static constexpr int Length = static_cast<int>(N);

  T& operator[](int index) { return Items[Checked(index)]; }
  const T& operator[](int index) const { return Items[Checked(index)]; }
  T* begin() { return Items; }
  T* end() { return Items + N; }
  const T* begin() const { return Items; }
  const T* end() const { return Items + N; }
  friend bool operator==(const FixedArray&, const FixedArray&) = default;

 private:
  static std::size_t Checked(int index) {
    if (index < 0 || index >= static_cast<int>(N)) {
      throw core::IndexOutOfRangeException("index " + std::to_string(index) + " is outside an array of " + std::to_string(N));
    }
    return static_cast<std::size_t>(index);
  }
};

inline constexpr int kPlayerSlots = 2;

template <typename T>
using TwoPlayerArray = FixedArray<T, kPlayerSlots>;

}  // namespace bc::sim
