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
// The first output guess of a decode: small frames are common, and a step of
// kOutputStep zero-filled for each would cost more than their decoding.
constexpr std::size_t kFirstOutputFactor = 4;
constexpr std::size_t kFirstOutputMin = 256;

std::size_t NextStep(std::size_t used, std::size_t input_size) {
  if (used == 0) return std::clamp(input_size * kFirstOutputFactor, kFirstOutputMin, kOutputStep);
  return used;  // doubling
}

// Into any contiguous container of bytes or characters, so that a caller gets
// the one it keeps without a copy.
template <typename Out>
void Decode(ByteView data, std::size_t max_output, bool accept_open_end, Out& out) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> state(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!state) throw CompressionException("brotli decoder could not start");
  out.clear();
  const std::uint8_t* next_in = data.data();
  std::size_t avail_in = data.size();
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // Out of input, the decoder may still hold output of the blocks it read.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT ||
         (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && BrotliDecoderHasMoreOutput(state.get()) == BROTLI_TRUE)) {
    // Room for one byte beyond the cap tells output of exactly the cap from more.
    const std::size_t used = out.size();
    const std::size_t step = std::min(NextStep(used, data.size()) - 1, max_output - used) + 1;
    out.resize(used + step);
    auto* next_out = reinterpret_cast<std::uint8_t*>(out.data()) + used;
    std::size_t avail_out = step;
    const std::size_t avail_before = avail_in;
    result = BrotliDecoderDecompressStream(state.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
    out.resize(used + step - avail_out);
    if (out.size() > max_output) throw CompressionException("decompressed data exceeds the allowed size");
    // A round that moved nothing would repeat itself.
    if (out.size() == used && avail_in == avail_before) break;
  }
  if (result == BROTLI_DECODER_RESULT_SUCCESS) return;
  if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
    if (accept_open_end) return;
    throw CompressionException("compressed data is truncated");
  }
  throw CompressionException("compressed data is damaged");
}

Bytes Decode(ByteView data, std::size_t max_output, bool accept_open_end) {
  Bytes out;
  Decode(data, max_output, accept_open_end, out);
  return out;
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

Bytes BrotliCompressFlushed(ByteView data, CompressionLevel level, std::size_t spare_capacity) {
  std::unique_ptr<BrotliEncoderState, EncoderDeleter> state(BrotliEncoderCreateInstance(nullptr, nullptr, nullptr));
  if (!state || BrotliEncoderSetParameter(state.get(), BROTLI_PARAM_QUALITY,
                                          static_cast<std::uint32_t>(BrotliQuality(level))) != BROTLI_TRUE) {
    throw CompressionException("brotli encoder could not start");
  }
  // The bound of a whole stream holds the flushed one in one round, in the
  // common case; 0 means the bound overflowed.
  const std::size_t bound = BrotliEncoderMaxCompressedSize(data.size());
  Bytes out;
  out.reserve((bound == 0 ? kOutputStep : bound) + spare_capacity);
  const std::uint8_t* next_in = data.data();
  std::size_t avail_in = data.size();
  do {
    const std::size_t used = out.size();
    const std::size_t step = used == 0 && bound != 0 ? bound : kOutputStep;
    out.resize(used + step);
    std::uint8_t* next_out = out.data() + used;
    std::size_t avail_out = step;
    if (BrotliEncoderCompressStream(state.get(), BROTLI_OPERATION_FLUSH, &avail_in, &next_in, &avail_out, &next_out,
                                    nullptr) != BROTLI_TRUE) {
      throw CompressionException("brotli compression failed");
    }
    out.resize(used + step - avail_out);
  } while (avail_in > 0 || BrotliEncoderHasMoreOutput(state.get()) == BROTLI_TRUE);
  return out;
}

Bytes BrotliDecompressOpenEnded(ByteView data, std::size_t max_output) { return Decode(data, max_output, true); }

void BrotliDecompressOpenEnded(ByteView data, std::size_t max_output, std::string& out) {
  Decode(data, max_output, true, out);
}

}  // namespace bc::compress
