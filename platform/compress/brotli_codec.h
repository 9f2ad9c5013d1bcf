#pragma once

#include "platform/compress/zlib_codec.h"

namespace bc::compress {

Bytes BrotliCompress(ByteView data, int quality = 5);

// Damaged input or output above `max_output` raises CompressionException.
Bytes BrotliDecompress(ByteView data, std::size_t max_output = kDefaultMaxOutput);

}  // namespace bc::compress
