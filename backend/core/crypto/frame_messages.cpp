#include "backend/core/crypto/frame_messages.h"

#include <array>
#include <cstring>
#include <exception>
#include <utility>

#include "backend/core/crypto/nim_compressor.h"
#include "backend/core/crypto/tea_crypto.h"
#include "platform/crypto/base64.h"

namespace bc::backend {
namespace {

// Text frames are small (below the threshold): their cipher frame is laid out
// on the stack up to this size, so the Base64 text is the only allocation.
constexpr std::size_t kStackFrameBytes = 1024;

crypto::Bytes TextFrameContent(std::string_view json, const FrameCodecSettings& settings) {
  const std::size_t size = TEACrypto::FrameSize(json.size());
  std::array<std::uint8_t, kStackFrameBytes> stack;
  crypto::Bytes heap;
  std::span<std::uint8_t> frame;
  if (size <= stack.size()) {
    frame = std::span(stack).first(size);
  } else {
    heap.resize(size);
    frame = heap;
  }
  if (!json.empty()) std::memcpy(frame.data(), json.data(), json.size());
  TEACrypto::EncryptFrameInPlace(frame, json.size(), settings);
  crypto::Bytes content;
  crypto::Base64EncodeTo(frame, content);
  return content;
}

// Compressed into a buffer with room for the cipher's trailer, ciphered there.
crypto::Bytes BinaryFrameContent(std::string_view json, const FrameCodecSettings& settings) {
  crypto::Bytes frame = compress::BrotliCompressFlushed(crypto::AsBytes(json), compress::CompressionLevel::Fastest,
                                                        TEACrypto::FrameSize(0));
  const std::size_t payload = frame.size();
  frame.resize(TEACrypto::FrameSize(payload));
  TEACrypto::EncryptFrameInPlace(frame, payload, settings);
  return frame;
}

}  // namespace

OutgoingFrame EncodeFrame(std::string_view json, std::int32_t threshold) {
  const auto settings = FrameCodecSettings::Current();
  if (ChooseFrameKind(json, threshold) == FrameKind::Text) return {FrameKind::Text, TextFrameContent(json, settings)};
  return {FrameKind::Binary, BinaryFrameContent(json, settings)};
}

async::Task<OutgoingFrame> EncodeFrameAsync(std::string json, std::int32_t threshold) {
  try {
    return async::Task<OutgoingFrame>::FromResult(EncodeFrame(json, threshold));
  } catch (...) {
    return async::Task<OutgoingFrame>::FromException(std::current_exception());
  }
}

std::string EncodeTextFrame(std::string_view json) {
  return crypto::Base64Encode(TEACrypto::EncryptBytes(crypto::AsBytes(json)));
}

async::Task<crypto::Bytes> EncodeBinaryFrameAsync(std::string json) {
  try {
    return async::Task<crypto::Bytes>::FromResult(BinaryFrameContent(json, FrameCodecSettings::Current()));
  } catch (...) {
    return async::Task<crypto::Bytes>::FromException(std::current_exception());
  }
}

std::optional<std::string> DecodeTextFrame(crypto::ByteView content) { return TEACrypto::Decrypt(crypto::AsText(content)); }

std::string DecodeBinaryFrame(crypto::ByteView content) {
  const crypto::Bytes compressed = TEACrypto::DecryptBytes(content);
  std::string text;
  compress::BrotliDecompressOpenEnded(compressed, NimCompressor::kMaxDecompressedBytes, text);
  return text;
}

async::Task<std::string> DecodeBinaryFrameAsync(crypto::ByteView content) {
  try {
    return async::Task<std::string>::FromResult(DecodeBinaryFrame(content));
  } catch (...) {
    return async::Task<std::string>::FromException(std::current_exception());
  }
}

}  // namespace bc::backend
