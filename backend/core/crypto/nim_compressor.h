#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "platform/compress/brotli_codec.h"

namespace bc::backend {

// Brotli for large frames. The stream is flushed, not finished: it ends at a
// flush point, which the server's decoder and DecompressAsync both accept.
// Both tasks are complete when the call returns, so the arguments need not
// outlive the call.
class NimCompressor {
 public:
  NimCompressor() = delete;

  // More than this from one frame is a bomb, not a reply: the decompression
  // stops and fails with compress::CompressionException.
  static constexpr std::size_t kMaxDecompressedBytes = 16u * 1024 * 1024;

  static async::Task<compress::Bytes> CompressAsync(std::string_view text, compress::CompressionLevel level);
  // The text of a flushed or complete stream; damaged data fails the task
  // with compress::CompressionException.
  static async::Task<std::string> DecompressAsync(compress::ByteView bytes);
};

}  // namespace bc::backend
