// Feeds arbitrary bytes to the decoders of received frames. The first byte
// picks the decoder (its value modulo 3): the bare frame cipher, the Text
// message path or the Binary message path. With its high bit set the rest is
// first wrapped in a valid frame, so that the stages behind the marker check
// (Base64, Brotli, JSON) see arbitrary input too. Whatever text comes out is
// parsed as a response envelope. Only the errors the decoders document may
// escape; anything else crashes the run.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "backend/core/crypto/frame_messages.h"
#include "backend/core/crypto/tea_crypto.h"
#include "backend/core/protocol/rpc_envelopes.h"
#include "platform/compress/compress_error.h"
#include "platform/core/errors.h"
#include "platform/crypto/base64.h"

namespace {

using bc::crypto::Bytes;
using bc::crypto::ByteView;

std::optional<std::string> Decode(std::uint8_t selector, ByteView rest) {
  const bool wrap = (selector & 0x80) != 0;
  Bytes wrapped;
  if (wrap) {
    wrapped = bc::backend::TEACrypto::EncryptBytes(rest);
    rest = wrapped;
  }
  switch (selector % 3) {
    case 0: {
      const Bytes plain = bc::backend::TEACrypto::DecryptBytes(rest);
      return std::string(bc::crypto::AsText(plain));
    }
    case 1: {
      if (!wrap) return bc::backend::DecodeTextFrame(rest);
      const std::string text = bc::crypto::Base64Encode(rest);
      return bc::backend::DecodeTextFrame(bc::crypto::AsBytes(text));
    }
    default:
      return bc::backend::DecodeBinaryFrameAsync(rest).Result();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  try {
    const auto text = Decode(data[0], ByteView(data + 1, size - 1));
    if (!text) return 0;
    // Text that is no JSON object reads as no envelope, without an error.
    if (const auto response = bc::backend::ParseRpcResponse(*text)) static_cast<void>(response->ToString());
  } catch (const bc::core::FormatException&) {
    // Not Base64, or not a frame.
  } catch (const bc::compress::CompressionException&) {
    // Not a Brotli stream, or one beyond the decompression cap.
  }
  return 0;
}
