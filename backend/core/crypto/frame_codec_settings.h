#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace bc::backend {

using TeaKey = std::array<std::uint32_t, 4>;

// 16 key bytes read as 4 little-endian words (bytes 0 to 3 make the first).
TeaKey TeaKeyFromBytes(std::span<const std::uint8_t, 16> bytes);

// The secret shared with the backend server: the frame cipher's key and the
// marker every frame carries. The defaults come from the content file
// Backend/FrameCodecSettings; a deployment replaces them at start-up with
// Set. Nothing prints these values.
struct FrameCodecSettings {
  std::array<std::uint8_t, 16> key{};
  std::array<std::uint8_t, 4> marker{};

  TeaKey KeyWords() const { return TeaKeyFromBytes(key); }

  bool operator==(const FrameCodecSettings&) const = default;

  // The settings in force: those set last, else the content defaults (read on
  // first use; a missing or malformed file raises InvalidOperationException).
  static FrameCodecSettings Current();
  static void Set(const FrameCodecSettings& settings);
  static FrameCodecSettings LoadDefaults();
};

}  // namespace bc::backend
