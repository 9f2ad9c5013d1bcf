/*
 * Runs Brotli synchronously and hands back an already settled task, so a codec exception reaches
 * the caller through the task and not from the call itself.
 */
#include "backend/core/crypto/nim_compressor.h"

#include <exception>
#include <utility>

#include "platform/crypto/bytes.h"

namespace bc::backend {

async::Task<compress::Bytes> NimCompressor::CompressAsync(std::string_view text, compress::CompressionLevel level) {
  try {
    return async::Task<compress::Bytes>::FromResult(compress::BrotliCompressFlushed(crypto::AsBytes(text), level));
  } catch (...) {
    return async::Task<compress::Bytes>::FromException(std::current_exception());
  }
}

async::Task<std::string> NimCompressor::DecompressAsync(compress::ByteView bytes) {
  try {
    std::string plain;
    // The output string is local, so text decoded before a failure is dropped with it.
    compress::BrotliDecompressOpenEnded(bytes, kMaxDecompressedBytes, plain);
    return async::Task<std::string>::FromResult(std::move(plain));
  } catch (...) {
    return async::Task<std::string>::FromException(std::current_exception());
  }
}

}  // namespace bc::backend
