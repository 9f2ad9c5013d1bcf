/*
 * Compresses and decompresses byte buffers in memory by driving zlib's streaming calls in a loop.
 * Input goes in pieces of at most UINT_MAX bytes, since zlib counts it in a uInt, and output grows
 * by up to kStep per call, then is trimmed to what zlib wrote. The stream state is freed by hand
 * on the success path and before each throw inside the inflate loop, so a new exit there needs its
 * own End call.
 */
#include "platform/compress/zlib_codec.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "platform/compress/compress_error.h"

namespace bc::compress {
namespace {

// zlib picks the container from this number: negative means no header or trailer, and adding 16
// means gzip. With MAX_WBITS at 15 the results are -15, 15 and 31.
int WindowBits(ZlibFormat format) {
  switch (format) {
    case ZlibFormat::Raw: return -MAX_WBITS;
    case ZlibFormat::Zlib: return MAX_WBITS;
    case ZlibFormat::Gzip: return MAX_WBITS + 16;
  }
  return MAX_WBITS;
}

constexpr std::size_t kStep = 64 * 1024;

}  // namespace

Bytes Deflate(ByteView data, ZlibFormat format, int level) {
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw CompressionException("deflate could not start");
  }
  Bytes out;
  stream.next_in = const_cast<Bytef*>(data.data());
  std::size_t remaining = data.size();
  int result = Z_OK;
  do {
    const uInt chunk = static_cast<uInt>(std::min<std::size_t>(remaining, UINT_MAX));
    stream.avail_in = chunk;
    remaining -= chunk;
    // Z_FINISH goes with the last piece only. Empty input still makes one pass with it, so the
    // result is a valid empty stream.
    const int flush = remaining == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      const std::size_t used = out.size();
      out.resize(used + kStep);
      stream.next_out = out.data() + used;
      stream.avail_out = static_cast<uInt>(kStep);
      result = deflate(&stream, flush);
      // A full buffer may mean more output is pending, so the inner loop runs on. When finishing,
      // only Z_STREAM_END proves the trailer is out.
      out.resize(used + kStep - stream.avail_out);
    } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  } while (remaining > 0);
  deflateEnd(&stream);
  return out;
}

Bytes Inflate(ByteView data, ZlibFormat format, std::size_t max_output) {
  z_stream stream{};
  if (inflateInit2(&stream, WindowBits(format)) != Z_OK) throw CompressionException("inflate could not start");
  Bytes out;
  stream.next_in = const_cast<Bytef*>(data.data());
  std::size_t remaining = data.size();
  int result = Z_OK;
  while (true) {
    if (stream.avail_in == 0 && remaining > 0) {
      const uInt chunk = static_cast<uInt>(std::min<std::size_t>(remaining, UINT_MAX));
      stream.avail_in = chunk;
      remaining -= chunk;
    }
    if (out.size() >= max_output) {
      inflateEnd(&stream);
      throw CompressionException("decompressed data exceeds the allowed size");
    }
    const std::size_t used = out.size();
    // The last step shrinks to the room left, so the buffer cannot pass the cap: with max_output
    // 100000 the steps are 65536 and 34464.
    const std::size_t step = std::min(kStep, max_output - used);
    out.resize(used + step);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(step);
    result = inflate(&stream, Z_NO_FLUSH);
    out.resize(used + step - stream.avail_out);
    if (result == Z_STREAM_END) break;
    // There is always output room here, so no progress with all input consumed means the stream
    // stopped early. Empty input ends here too.
    if (result == Z_BUF_ERROR && stream.avail_in == 0 && remaining == 0) {
      inflateEnd(&stream);
      throw CompressionException("compressed data is truncated");
    }
    if (result != Z_OK && result != Z_BUF_ERROR) {
      inflateEnd(&stream);
      throw CompressionException(stream.msg != nullptr ? stream.msg : "compressed data is damaged");
    }
  }
  inflateEnd(&stream);
  return out;
}

}  // namespace bc::compress
