#include "platform/compress/brotli_codec.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>

#include "platform/compress/compress_error.h"

namespace bc::compress {

Bytes BrotliCompress(ByteView data, int quality) {
  Bytes out(BrotliEncoderMaxCompressedSize(data.size()));
  if (out.empty()) out.resize(data.size() + 1024);
  std::size_t size = out.size();
  if (BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(), data.data(), &size,
                            out.data()) != BROTLI_TRUE) {
    throw CompressionException("brotli compression failed");
  }
  out.resize(size);
  return out;
}

Bytes BrotliDecompress(ByteView data, std::size_t max_output) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (state == nullptr) throw CompressionException("brotli decoder could not start");
  Bytes out;
  const std::uint8_t* next_in = data.data();
  std::size_t avail_in = data.size();
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    if (out.size() >= max_output) {
      BrotliDecoderDestroyInstance(state);
      throw CompressionException("decompressed data exceeds the allowed size");
    }
    const std::size_t used = out.size();
    const std::size_t step = std::min<std::size_t>(64 * 1024, max_output - used);
    out.resize(used + step);
    std::uint8_t* next_out = out.data() + used;
    std::size_t avail_out = step;
    result = BrotliDecoderDecompressStream(state, &avail_in, &next_in, &avail_out, &next_out, nullptr);
    out.resize(used + step - avail_out);
  }
  BrotliDecoderDestroyInstance(state);
  if (result != BROTLI_DECODER_RESULT_SUCCESS) {
    throw CompressionException(result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT ? "compressed data is truncated"
                                                                                : "compressed data is damaged");
  }
  return out;
}

}  // namespace bc::compress
