#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/core/crypto/frame_kind.h"
#include "platform/crypto/bytes.h"

namespace bc::testsupport {

// How the fake backend frames its answers: as the client would pick for the
// same text, or always one form. CompleteBrotli is binary whose Brotli stream
// is finished rather than flushed, which a client must accept as well.
enum class AnswerForm { ClientRule, Text, Binary, CompleteBrotli };

// Messages a healthy server never sends, for the client's failure paths.
enum class FrameCorruption {
  BadBase64,  // text that is no Base64
  WrongKey,   // a binary frame ciphered with another key
  NotBrotli,  // a well-ciphered binary frame whose content is no Brotli stream
  Oversize,   // a binary message just over the 16 MiB message limit
};

struct FakeFrame {
  backend::FrameKind kind = backend::FrameKind::Text;
  crypto::Bytes content;
};

FakeFrame EncodeFakeAnswer(std::string_view json, AnswerForm form, std::int32_t threshold);
FakeFrame CorruptFrame(FrameCorruption corruption);

}  // namespace bc::testsupport
