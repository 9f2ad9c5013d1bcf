#pragma once

#include <cstdint>
#include <string>

namespace bc::fw {

// Handle of an entity of a frame: the slot index and the version that slot
// had when the entity was made. Versions start at 1, so the all-zero value
// is None and refers to nothing.
struct EntityRef {
  std::int32_t Index = 0;
  std::int32_t Version = 0;

  static constexpr EntityRef None() { return {}; }
  constexpr bool IsNone() const { return Version == 0; }
  friend constexpr bool operator==(EntityRef, EntityRef) = default;
  friend constexpr auto operator<=>(EntityRef, EntityRef) = default;
  std::string ToString() const {
    std::string text = "E";
    text += std::to_string(Index);
    text += 'v';
    text += std::to_string(Version);
    return text;
  }
};

// A player number, 1-based; 0 means no player. The slot of a player is its
// number - 1. On the wire it travels as the 32-bit number.
struct PlayerRef {
  std::int32_t Number = 0;

  static constexpr PlayerRef None() { return {}; }
  static constexpr PlayerRef FromSlot(int slot) { return {slot + 1}; }
  constexpr bool IsValid() const { return Number > 0; }
  constexpr int Slot() const { return Number - 1; }
  friend constexpr bool operator==(PlayerRef, PlayerRef) = default;
  friend constexpr auto operator<=>(PlayerRef, PlayerRef) = default;
};

static_assert(sizeof(EntityRef) == 8 && sizeof(PlayerRef) == 4);

}  // namespace bc::fw
