/*
 * Turns integers, characters, flags and comparer codes into big-endian bytes and back. The typed
 * methods cast to or from a uint32_t and leave the byte work to two helpers, which get their bytes
 * from Take. Take checks the length and advances the caller's span, so fields must be read in the
 * order they were written.
 */
#include "support/word_matcher/converter.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::support::word_matcher {
namespace {

// Both checks come before the segment moves, so a throw leaves the caller's span as it was.
template <typename Byte>
std::span<Byte> Take(std::span<Byte>& segment, int64_t count) {
  if (count < 0) {
    throw core::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'count')");
  }
  // The cast is sound here because negative counts are gone; -1 would otherwise become a huge
  // unsigned number.
  if (static_cast<uint64_t>(count) > segment.size()) {
    throw core::ArgumentOutOfRangeException("need " + std::to_string(count) + " bytes but " +
                                            std::to_string(segment.size()) +
                                            " remain (Parameter 'count')");
  }
  auto head = segment.first(static_cast<std::size_t>(count));
  segment = segment.subspan(static_cast<std::size_t>(count));
  return head;
}

uint32_t ReadBigEndian(std::span<const uint8_t>& segment, int bytes) {
  uint32_t value = 0;
  // The bytes 0x12, 0x34 give 0x12, then 0x1234.
  for (const uint8_t b : Take(segment, bytes)) value = (value << 8) | b;
  return value;
}

void WriteBigEndian(std::span<uint8_t>& segment, uint32_t value, int bytes) {
  auto out = Take(segment, bytes);
  // Filled from the back, as the lowest byte goes last: 0x1234 puts 0x34 in out[1], then 0x12 in
  // out[0].
  for (int i = bytes - 1; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = static_cast<uint8_t>(value & 0xFF);
    value >>= 8;
  }
}

}  // namespace

char16_t Converter::ReadCharacter(std::span<const uint8_t>& segment) {
  return static_cast<char16_t>(ReadBigEndian(segment, 2));
}

void Converter::WriteCharacter(std::span<uint8_t>& segment, char16_t value) {
  WriteBigEndian(segment, value, 2);
}

int32_t Converter::ReadInt(std::span<const uint8_t>& segment) {
  return static_cast<int32_t>(ReadBigEndian(segment, 4));
}

void Converter::WriteInt(std::span<uint8_t>& segment, int32_t value) {
  WriteBigEndian(segment, static_cast<uint32_t>(value), 4);
}

bool Converter::ReadBool(std::span<const uint8_t>& segment) { return ReadBigEndian(segment, 1) != 0; }

void Converter::WriteBool(std::span<uint8_t>& segment, bool value) {
  WriteBigEndian(segment, value ? 1 : 0, 1);
}

CharComparerName Converter::ReadCharComparerName(std::span<const uint8_t>& segment) {
  // The cast does not check the code, so a byte without an enumerator reaches the caller
  // unchanged.
  return static_cast<CharComparerName>(ReadBigEndian(segment, 1));
}

void Converter::WriteCharComparerName(std::span<uint8_t>& segment, CharComparerName value) {
  WriteBigEndian(segment, static_cast<uint8_t>(value), 1);
}

std::span<const uint8_t> Converter::Slice(std::span<const uint8_t>& segment, int32_t count) {
  return Take(segment, count);
}

std::span<uint8_t> Converter::Slice(std::span<uint8_t>& segment, int32_t count) {
  return Take(segment, count);
}

}  // namespace bc::support::word_matcher
