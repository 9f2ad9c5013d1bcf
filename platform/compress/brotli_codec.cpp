#include "platform/compress/brotli_codec.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <memory>

#include "platform/compress/compress_error.h"

namespace bc::compress {
namespace {

struct EncoderDeleter {
  void operator()(BrotliEncoderState* state) const { BrotliEncoderDestroyInstance(state); }
};
struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

constexpr std::size_t kOutputStep = 64 * 1024;

Bytes Decode(ByteView data, std::size_t max_output, bool accept_open_end) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> state(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!state) throw CompressionException("brotli decoder could not start");
  Bytes out;
  const std::uint8_t* next_in = data.data();
  std::size_t avail_in = data.size();
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // Out of input, the decoder may still hold output of the blocks it read.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT ||
         (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && BrotliDecoderHasMoreOutput(state.get()) == BROTLI_TRUE)) {
    // Room for one byte beyond the cap tells output of exactly the cap from more.
    const std::size_t used = out.size();
    const std::size_t step = std::min(kOutputStep - 1, max_output - used) + 1;
    out.resize(used + step);
    std::uint8_t* next_out = out.data() + used;
    std::size_t avail_out = step;
    const std::size_t avail_before = avail_in;
    result = BrotliDecoderDecompressStream(state.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
    out.resize(used + step - avail_out);
    if (out.size() > max_output) throw CompressionException("decompressed data exceeds the allowed size");
    // A round that moved nothing would repeat itself.
    if (out.size() == used && avail_in == avail_before) break;
  }
  if (result == BROTLI_DECODER_RESULT_SUCCESS) return out;
  if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
    if (accept_open_end) return out;
    throw CompressionException("compressed data is truncated");
  }
  throw CompressionException("compressed data is damaged");
}

}  // namespace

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

Bytes BrotliDecompress(ByteView data, std::size_t max_output) { return Decode(data, max_output, false); }

int BrotliQuality(CompressionLevel level) {
  switch (level) {
    case CompressionLevel::Optimal:
      return 11;
    case CompressionLevel::Fastest:
      return 1;
    case CompressionLevel::NoCompression:
      return 0;
  }
  throw core::ArgumentOutOfRangeException("level is not a compression level.");
}

Bytes BrotliCompressFlushed(ByteView data, CompressionLevel level) {
  std::unique_ptr<BrotliEncoderState, EncoderDeleter> state(BrotliEncoderCreateInstance(nullptr, nullptr, nullptr));
  if (!state || BrotliEncoderSetParameter(state.get(), BROTLI_PARAM_QUALITY,
                                          static_cast<std::uint32_t>(BrotliQuality(level))) != BROTLI_TRUE) {
    throw CompressionException("brotli encoder could not start");
  }
  Bytes out;
  const std::uint8_t* next_in = data.data();
  std::size_t avail_in = data.size();
  do {
    const std::size_t used = out.size();
    out.resize(used + kOutputStep);
    std::uint8_t* next_out = out.data() + used;
    std::size_t avail_out = kOutputStep;
    if (BrotliEncoderCompressStream(state.get(), BROTLI_OPERATION_FLUSH, &avail_in, &next_in, &avail_out, &next_out,
                                    nullptr) != BROTLI_TRUE) {
      throw CompressionException("brotli compression failed");
    }
    out.resize(used + kOutputStep - avail_out);
  } while (avail_in > 0 || BrotliEncoderHasMoreOutput(state.get()) == BROTLI_TRUE);
  return out;
}

Bytes BrotliDecompressOpenEnded(ByteView data, std::size_t max_output) { return Decode(data, max_output, true); }

}  // namespace bc::compress
