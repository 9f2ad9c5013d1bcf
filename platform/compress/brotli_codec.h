#pragma once

#include <string>

#include "platform/compress/zlib_codec.h"

namespace bc::compress {

Bytes BrotliCompress(ByteView data, int quality = 5);

// Damaged input or output above `max_output` raises CompressionException.
Bytes BrotliDecompress(ByteView data, std::size_t max_output = kDefaultMaxOutput);

// Trade of size against speed for a stream that stays open.
enum class CompressionLevel { Optimal, Fastest, NoCompression };

// Brotli quality of a level: 11, 1 and 0.
int BrotliQuality(CompressionLevel level);

// Everything fed becomes decodable, but the stream is flushed, not finished:
// the output ends at a flush point, without the last meta-block.
// `spare_capacity` bytes are reserved beyond the output, for a caller that
// appends a trailer without moving it.
Bytes BrotliCompressFlushed(ByteView data, CompressionLevel level, std::size_t spare_capacity = 0);

// Decodes a stream that may end at a flush point as well as a complete one;
// a stream cut elsewhere decodes to what its whole blocks held. Damaged
// input or output above `max_output` raises CompressionException.
Bytes BrotliDecompressOpenEnded(ByteView data, std::size_t max_output);
// The same into `out` (replaced), for a caller that keeps text.
void BrotliDecompressOpenEnded(ByteView data, std::size_t max_output, std::string& out);

}  // namespace bc::compress
