#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backend/core/crypto/frame_codec_settings.h"
#include "platform/crypto/bytes.h"

namespace bc::backend {

// The cipher of the backend connection's frames: XXTEA over a frame of the
// payload, zero padding to a multiple of 8 bytes, the marker and the pad
// length. Where no key is given, the key of FrameCodecSettings is used; the
// marker always comes from there. Every operation is a pure function of its
// arguments and the settings, safe to call from any thread.
//
// A received frame that deciphers without the marker, is shorter than 8
// bytes or names more padding than it holds raises
// core::FormatException("MissMatched."); a wrong key shows the same way.
class TEACrypto {
 public:
  TEACrypto() = delete;

  static crypto::Bytes EncryptBytes(crypto::ByteView payload);
  static crypto::Bytes EncryptBytes(crypto::ByteView payload, const TeaKey& key);
  static crypto::Bytes DecryptBytes(crypto::ByteView cipher);
  static crypto::Bytes DecryptBytes(crypto::ByteView cipher, const TeaKey& key);

  // Base64 of the ciphered UTF-8 bytes; none for an empty text, and for a key
  // text of fewer than 16 UTF-16 code units (its first 16 bytes are the key).
  static std::optional<std::string> Encrypt(std::string_view text);
  static std::optional<std::string> Encrypt(std::string_view text, const TeaKey& key);
  static std::optional<std::string> Encrypt(std::string_view text, std::string_view key_text);

  // The inverse, with the same conditions for no result; text that is not
  // Base64 raises core::FormatException.
  static std::optional<std::string> Decrypt(std::string_view base64);
  static std::optional<std::string> Decrypt(std::string_view base64, const TeaKey& key);
  static std::optional<std::string> Decrypt(std::string_view base64, std::string_view key_text);

  // The frame size for a payload of `payload_size` bytes: a multiple of 8.
  static std::size_t FrameSize(std::size_t payload_size);
  // In place, for callers that own a buffer of FrameSize(payload_size) bytes
  // with the payload at its start: lays out the padding, marker and pad
  // length behind it and ciphers the whole frame.
  static void EncryptFrameInPlace(std::span<std::uint8_t> frame, std::size_t payload_size,
                                  const FrameCodecSettings& settings);
  // In place: deciphers `frame` (a whole number of words) and returns the
  // length of the payload at its start; raises as DecryptBytes does.
  static std::size_t DecryptFrameInPlace(std::span<std::uint8_t> frame, const FrameCodecSettings& settings);

  // The bare XXTEA block cipher, in place; a block of fewer than 2 words is
  // left as it is.
  static void EncryptBlock(std::span<std::uint32_t> words, const TeaKey& key);
  static void DecryptBlock(std::span<std::uint32_t> words, const TeaKey& key);
};

}  // namespace bc::backend
