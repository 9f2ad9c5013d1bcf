#include "testsupport/fake_backend_frames.h"

#include <string>

#include "backend/core/crypto/frame_messages.h"
#include "backend/core/crypto/tea_crypto.h"
#include "platform/compress/brotli_codec.h"

namespace bc::testsupport {

namespace {

constexpr std::size_t kOversizeBytes = 16u * 1024 * 1024 + 1;

FakeFrame Text(std::string text) { return {backend::FrameKind::Text, crypto::Bytes(text.begin(), text.end())}; }

}  // namespace

FakeFrame EncodeFakeAnswer(std::string_view json, AnswerForm form, std::int32_t threshold) {
  switch (form) {
    case AnswerForm::ClientRule:
      if (backend::ChooseFrameKind(json, threshold) == backend::FrameKind::Text) {
        return Text(backend::EncodeTextFrame(json));
      }
      [[fallthrough]];
    case AnswerForm::Binary:
      return {backend::FrameKind::Binary, backend::EncodeBinaryFrameAsync(std::string(json)).Result()};
    case AnswerForm::Text:
      return Text(backend::EncodeTextFrame(json));
    case AnswerForm::CompleteBrotli:
      return {backend::FrameKind::Binary,
              backend::TEACrypto::EncryptBytes(compress::BrotliCompress(crypto::AsBytes(json), 1))};
  }
  return Text(backend::EncodeTextFrame(json));
}

FakeFrame CorruptFrame(FrameCorruption corruption) {
  const std::string json = R"({"type":2,"responseJson":null})";
  switch (corruption) {
    case FrameCorruption::BadBase64:
      return Text("%%% not base64 %%%");
    case FrameCorruption::WrongKey: {
      const backend::TeaKey other{0x01020304u, 0x05060708u, 0x090a0b0cu, 0x0d0e0f10u};
      const crypto::Bytes compressed = compress::BrotliCompress(crypto::AsBytes(json), 1);
      return {backend::FrameKind::Binary, backend::TEACrypto::EncryptBytes(compressed, other)};
    }
    case FrameCorruption::NotBrotli:
      return {backend::FrameKind::Binary, backend::TEACrypto::EncryptBytes(crypto::AsBytes(json))};
    case FrameCorruption::Oversize:
      return {backend::FrameKind::Binary, crypto::Bytes(kOversizeBytes, 0x5a)};
  }
  return Text("");
}

}  // namespace bc::testsupport
