#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/crypto/frame_kind.h"
#include "platform/async/task.h"
#include "platform/crypto/bytes.h"

namespace bc::backend {

// One envelope as the WebSocket message that carries it.
struct OutgoingFrame {
  FrameKind kind = FrameKind::Text;
  crypto::Bytes content;
};

// The message for `json`, its form chosen by ChooseFrameKind. Raises
// compress::CompressionException when Brotli fails.
OutgoingFrame EncodeFrame(std::string_view json, std::int32_t threshold);
// The same as a task, complete when the call returns.
async::Task<OutgoingFrame> EncodeFrameAsync(std::string json, std::int32_t threshold);

// Text form: Base64 of the ciphered UTF-8 bytes.
std::string EncodeTextFrame(std::string_view json);
// Binary form: the ciphered flushed Brotli stream of the UTF-8 bytes.
async::Task<crypto::Bytes> EncodeBinaryFrameAsync(std::string json);

// The JSON text of a received Text message; none for an empty message.
// Raises core::FormatException for content that is not Base64 or not a frame.
std::optional<std::string> DecodeTextFrame(crypto::ByteView content);
// The JSON text of a received Binary message. Raises core::FormatException
// for content that is not a frame and compress::CompressionException for a
// damaged stream or one that decompresses beyond
// NimCompressor::kMaxDecompressedBytes.
std::string DecodeBinaryFrame(crypto::ByteView content);
// The same as a task that fails with those errors; complete when the call
// returns.
async::Task<std::string> DecodeBinaryFrameAsync(crypto::ByteView content);

}  // namespace bc::backend
