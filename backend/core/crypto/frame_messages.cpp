#include "backend/core/crypto/frame_messages.h"

#include <exception>
#include <utility>

#include "backend/core/crypto/nim_compressor.h"
#include "backend/core/crypto/tea_crypto.h"
#include "platform/crypto/base64.h"

namespace bc::backend {

async::Task<OutgoingFrame> EncodeFrameAsync(std::string json, std::int32_t threshold) {
  if (ChooseFrameKind(json, threshold) == FrameKind::Text) {
    const std::string text = EncodeTextFrame(json);
    OutgoingFrame frame{FrameKind::Text, crypto::Bytes(text.begin(), text.end())};
    co_return frame;
  }
  crypto::Bytes content = co_await EncodeBinaryFrameAsync(std::move(json));
  OutgoingFrame frame{FrameKind::Binary, std::move(content)};
  co_return frame;
}

std::string EncodeTextFrame(std::string_view json) {
  return crypto::Base64Encode(TEACrypto::EncryptBytes(crypto::AsBytes(json)));
}

async::Task<crypto::Bytes> EncodeBinaryFrameAsync(std::string json) {
  const crypto::Bytes compressed = co_await NimCompressor::CompressAsync(json, compress::CompressionLevel::Fastest);
  co_return TEACrypto::EncryptBytes(compressed);
}

std::optional<std::string> DecodeTextFrame(crypto::ByteView content) { return TEACrypto::Decrypt(crypto::AsText(content)); }

async::Task<std::string> DecodeBinaryFrameAsync(crypto::ByteView content) {
  crypto::Bytes compressed;
  try {
    compressed = TEACrypto::DecryptBytes(content);
  } catch (...) {
    return async::Task<std::string>::FromException(std::current_exception());
  }
  return NimCompressor::DecompressAsync(compressed);
}

}  // namespace bc::backend
