#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bc::compress {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Default cap on decompressed output: decompression never allocates beyond it.
inline constexpr std::size_t kDefaultMaxOutput = 256u * 1024 * 1024;

// The container around deflate data: none (raw), zlib header, or gzip.
enum class ZlibFormat { Raw, Zlib, Gzip };

Bytes Deflate(ByteView data, ZlibFormat format = ZlibFormat::Raw, int level = 6);

// Decompresses one complete stream; truncated or damaged input, or output
// above `max_output`, raises CompressionException.
Bytes Inflate(ByteView data, ZlibFormat format = ZlibFormat::Raw, std::size_t max_output = kDefaultMaxOutput);

inline Bytes GzipCompress(ByteView data, int level = 6) { return Deflate(data, ZlibFormat::Gzip, level); }
inline Bytes GzipDecompress(ByteView data, std::size_t max_output = kDefaultMaxOutput) {
  return Inflate(data, ZlibFormat::Gzip, max_output);
}

}  // namespace bc::compress
