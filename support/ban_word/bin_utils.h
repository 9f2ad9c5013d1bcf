#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bc::support::ban_word {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

struct BinUtils {
  // Length of a word list's hash at the front of a ban-word body.
  static constexpr std::size_t HashSize = 20;
  // Largest decompressed body accepted from the endpoint.
  static constexpr std::size_t MaxBodySize = 64u * 1024 * 1024;

  // Upper-case hexadecimal without separators; "" for no bytes.
  static std::string HashToString(ByteView bytes);
  // The first `count` bytes; the segment is left at the rest. Too few bytes
  // or a negative count is out of range.
  static ByteView Slice(ByteView& segment, int32_t count);
  // One gzip stream.
  static Bytes Compress(ByteView bytes);
  // The content of one gzip stream; damaged input or content above
  // MaxBodySize raises an error.
  static Bytes Decompress(ByteView gzip);
};

}  // namespace bc::support::ban_word
