#pragma once

#include <cstdint>
#include <span>

#include "support/word_matcher/char_comparer_name.h"

namespace bc::support::word_matcher {

// Reads or writes one big-endian field at the front of a byte segment and moves
// the segment past it. Too few bytes left, or a negative count, is out of range.
struct Converter {
  static char16_t ReadCharacter(std::span<const uint8_t>& segment);
  static void WriteCharacter(std::span<uint8_t>& segment, char16_t value);
  static int32_t ReadInt(std::span<const uint8_t>& segment);
  static void WriteInt(std::span<uint8_t>& segment, int32_t value);
  // Any non-zero byte reads as true; true is written as 1.
  static bool ReadBool(std::span<const uint8_t>& segment);
  static void WriteBool(std::span<uint8_t>& segment, bool value);
  static CharComparerName ReadCharComparerName(std::span<const uint8_t>& segment);
  static void WriteCharComparerName(std::span<uint8_t>& segment, CharComparerName value);

  // The first `count` bytes; the segment is left at the rest.
  static std::span<const uint8_t> Slice(std::span<const uint8_t>& segment, int32_t count);
  static std::span<uint8_t> Slice(std::span<uint8_t>& segment, int32_t count);
};

}  // namespace bc::support::word_matcher
