#include "backend/core/crypto/tea_crypto.h"

#include <algorithm>

#include "backend/core/crypto/str_convert.h"
#include "platform/core/errors.h"
#include "platform/core/utf16_length.h"
#include "platform/crypto/base64.h"

namespace bc::backend {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr std::size_t kMarkerSize = 4;
// The marker and the pad-length byte.
constexpr std::size_t kTrailerSize = kMarkerSize + 1;

[[noreturn]] void ThrowMismatch() { throw core::FormatException("MissMatched."); }

std::uint32_t Mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t index, std::uint32_t e,
                  const TeaKey& key) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(index & 3) ^ e] ^ z));
}

std::uint32_t Rounds(std::size_t n) { return static_cast<std::uint32_t>(6 + 52 / n); }

std::optional<TeaKey> KeyFromText(std::string_view key_text) {
  if (core::Utf16Length(key_text) < 16) return std::nullopt;
  return TeaKeyFromBytes(crypto::AsBytes(key_text).first<16>());
}

}  // namespace

void TEACrypto::EncryptBlock(std::span<std::uint32_t> v, const TeaKey& key) {
  const std::size_t n = v.size();
  if (n < 2) return;
  std::uint32_t sum = 0;
  std::uint32_t z = v[n - 1];
  for (std::uint32_t round = Rounds(n); round > 0; --round) {
    sum += kDelta;
    const std::uint32_t e = (sum >> 2) & 3;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t y = v[i + 1 == n ? 0 : i + 1];
      v[i] += Mix(y, z, sum, i, e, key);
      z = v[i];
    }
  }
}

void TEACrypto::DecryptBlock(std::span<std::uint32_t> v, const TeaKey& key) {
  const std::size_t n = v.size();
  if (n < 2) return;
  std::uint32_t sum = Rounds(n) * kDelta;
  std::uint32_t y = v[0];
  while (sum != 0) {
    const std::uint32_t e = (sum >> 2) & 3;
    for (std::size_t i = n; i-- > 0;) {
      const std::uint32_t z = v[i == 0 ? n - 1 : i - 1];
      v[i] -= Mix(y, z, sum, i, e, key);
      y = v[i];
    }
    sum -= kDelta;
  }
}

crypto::Bytes TEACrypto::EncryptBytes(crypto::ByteView payload) {
  return EncryptBytes(payload, FrameCodecSettings::Current().KeyWords());
}

crypto::Bytes TEACrypto::EncryptBytes(crypto::ByteView payload, const TeaKey& key) {
  const std::size_t n = payload.size();
  const std::size_t pad = (8 - (n + kTrailerSize) % 8) % 8;
  crypto::Bytes frame(n + pad + kTrailerSize, 0);
  std::copy(payload.begin(), payload.end(), frame.begin());
  const auto marker = FrameCodecSettings::Current().marker;
  std::copy(marker.begin(), marker.end(), frame.begin() + static_cast<std::ptrdiff_t>(n + pad));
  frame.back() = static_cast<std::uint8_t>(pad);
  auto words = StrConvert::StrToLongs(frame);
  EncryptBlock(words, key);
  return *StrConvert::LongsToStr(words);
}

crypto::Bytes TEACrypto::DecryptBytes(crypto::ByteView cipher) {
  return DecryptBytes(cipher, FrameCodecSettings::Current().KeyWords());
}

crypto::Bytes TEACrypto::DecryptBytes(crypto::ByteView cipher, const TeaKey& key) {
  if (cipher.size() < 8) ThrowMismatch();
  auto words = StrConvert::StrToLongs(cipher);
  DecryptBlock(words, key);
  crypto::Bytes frame = *StrConvert::LongsToStr(words);
  const std::size_t length = frame.size();
  const auto marker = FrameCodecSettings::Current().marker;
  if (!std::equal(marker.begin(), marker.end(), frame.begin() + static_cast<std::ptrdiff_t>(length - kTrailerSize))) {
    ThrowMismatch();
  }
  const std::size_t pad = frame.back();
  if (pad > length - kTrailerSize) ThrowMismatch();
  frame.resize(length - kTrailerSize - pad);
  return frame;
}

std::optional<std::string> TEACrypto::Encrypt(std::string_view text) {
  return Encrypt(text, FrameCodecSettings::Current().KeyWords());
}

std::optional<std::string> TEACrypto::Encrypt(std::string_view text, const TeaKey& key) {
  if (text.empty()) return std::nullopt;
  return crypto::Base64Encode(EncryptBytes(crypto::AsBytes(text), key));
}

std::optional<std::string> TEACrypto::Encrypt(std::string_view text, std::string_view key_text) {
  const auto key = KeyFromText(key_text);
  if (!key) return std::nullopt;
  return Encrypt(text, *key);
}

std::optional<std::string> TEACrypto::Decrypt(std::string_view base64) {
  return Decrypt(base64, FrameCodecSettings::Current().KeyWords());
}

std::optional<std::string> TEACrypto::Decrypt(std::string_view base64, const TeaKey& key) {
  if (base64.empty()) return std::nullopt;
  const auto cipher = crypto::Base64Decode(base64);
  if (!cipher) throw core::FormatException("The input is not a valid Base-64 string.");
  const auto plain = DecryptBytes(*cipher, key);
  return std::string(crypto::AsText(plain));
}

std::optional<std::string> TEACrypto::Decrypt(std::string_view base64, std::string_view key_text) {
  const auto key = KeyFromText(key_text);
  if (!key) return std::nullopt;
  return Decrypt(base64, *key);
}

}  // namespace bc::backend
