#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/bytes.h"

namespace bc::backend {

// Hex texts and the little-endian words the frame cipher works on.
class StrConvert {
 public:
  StrConvert() = delete;

  // 0 to 15 for a hex digit of either case, 0 for any other character.
  static std::uint8_t HexToByte(char digit);
  static std::uint8_t HexToByte(char high, char low);

  // One byte per pair of characters; an odd first character makes a byte alone.
  static crypto::Bytes HexToByteArray(std::string_view hex);
  // Two lower-case digits per byte, high digit first.
  static std::string ByteArrayToHex(crypto::ByteView bytes);

  // ceil(length / 4) little-endian words of bytes [start, start + length); a
  // trailing partial word is zero-filled. A length of 0 or less means the
  // whole span; a range beyond the span raises ArgumentOutOfRangeException.
  static std::vector<std::uint32_t> StrToLongs(crypto::ByteView bytes, std::size_t start = 0,
                                               std::ptrdiff_t length = 0);
  // Four little-endian bytes per word; none for no words.
  static std::optional<crypto::Bytes> LongsToStr(std::span<const std::uint32_t> words);
};

}  // namespace bc::backend
