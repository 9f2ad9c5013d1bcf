/*
 * Builds and opens XXTEA frames. The public overloads settle the key and marker, then pass through
 * the byte or Base64 helpers to EncryptFrame and DecryptFrame, which work in place on one buffer.
 * Encrypting lays out payload, padding, marker and pad length before ciphering the whole frame;
 * decrypting deciphers first and then checks that trailer to find the payload's length. Both
 * directions must use the same key and marker.
 */
#include "backend/core/crypto/tea_crypto.h"

#include <algorithm>
#include <cstring>

#include "platform/core/errors.h"
#include "platform/core/utf16_length.h"
#include "platform/crypto/base64.h"

namespace bc::backend {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr std::size_t kMarkerSize = 4;
// The marker and the pad-length byte.
constexpr std::size_t kTrailerSize = kMarkerSize + 1;

using Marker = std::array<std::uint8_t, kMarkerSize>;

[[noreturn]] void ThrowMismatch() { throw core::FormatException("MissMatched."); }

// The mixing term for one word: y is the word after it and z the word before it, wrapping round
// the block. Decipher undoes Encipher only because both call this with equal values for each word
// and round.
std::uint32_t Mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t index, std::uint32_t e,
                  const TeaKey& key) {
  // Both sides of the XOR are at most 3, since e is masked to two bits, so the key index stays
  // within 0 to 3.
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(index & 3) ^ e] ^ z));
}

// Shorter blocks get more rounds: 2 words give 6 + 26 = 32, and 53 or more give 6. The callers' n
// < 2 checks keep the divisor from being zero.
std::uint32_t Rounds(std::size_t n) { return static_cast<std::uint32_t>(6 + 52 / n); }

// The words of a frame as they lie in its bytes, little-endian whatever the
// host: the frames are ciphered where they lie, without a word copy.
struct ByteWords {
  std::uint8_t* bytes;
  std::uint32_t operator()(std::size_t i) const {
    const std::uint8_t* p = bytes + 4 * i;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  }
  void Set(std::size_t i, std::uint32_t word) const {
    std::uint8_t* p = bytes + 4 * i;
    p[0] = static_cast<std::uint8_t>(word);
    p[1] = static_cast<std::uint8_t>(word >> 8);
    p[2] = static_cast<std::uint8_t>(word >> 16);
    p[3] = static_cast<std::uint8_t>(word >> 24);
  }
};

// Gives real words the same access as ByteWords, so one cipher template serves both.
struct SpanWords {
  std::span<std::uint32_t> words;
  std::uint32_t operator()(std::size_t i) const { return words[i]; }
  void Set(std::size_t i, std::uint32_t word) const { words[i] = word; }
};

template <typename Words>
void Encipher(const Words& v, std::size_t n, const TeaKey& key) {
  if (n < 2) return;
  std::uint32_t sum = 0;
  // The word before word 0 is the last one, so the chain starts there; afterwards z is the word
  // just written.
  std::uint32_t z = v(n - 1);
  for (std::uint32_t round = Rounds(n); round > 0; --round) {
    sum += kDelta;
    const std::uint32_t e = (sum >> 2) & 3;
    for (std::size_t i = 0; i < n; ++i) {
      // The last word wraps to word 0, which this round has already rewritten. Decipher depends on
      // that order.
      const std::uint32_t y = v(i + 1 == n ? 0 : i + 1);
      z = v(i) + Mix(y, z, sum, i, e, key);
      v.Set(i, z);
    }
  }
}

// Runs Encipher backwards: the sums from last to first, the words from last to first, and
// subtraction in place of addition.
template <typename Words>
void Decipher(const Words& v, std::size_t n, const TeaKey& key) {
  if (n < 2) return;
  // The product wraps modulo 2^32 just as the repeated additions do. kDelta is odd and there are
  // at most 32 rounds, so the sum reaches zero only when all rounds are undone.
  std::uint32_t sum = Rounds(n) * kDelta;
  std::uint32_t y = v(0);
  while (sum != 0) {
    const std::uint32_t e = (sum >> 2) & 3;
    // The test comes before the decrement, so the body sees n - 1 down to 0 although the index is
    // unsigned.
    for (std::size_t i = n; i-- > 0;) {
      const std::uint32_t z = v(i == 0 ? n - 1 : i - 1);
      y = v(i) - Mix(y, z, sum, i, e, key);
      v.Set(i, y);
    }
    sum -= kDelta;
  }
}

// Needs the payload at the start of a frame of FrameSize(payload_size) bytes; with a smaller frame
// the pad subtraction would wrap.
void EncryptFrame(std::span<std::uint8_t> frame, std::size_t payload_size, const TeaKey& key, const Marker& marker) {
  const std::size_t pad = frame.size() - payload_size - kTrailerSize;
  std::memset(frame.data() + payload_size, 0, pad);
  std::memcpy(frame.data() + payload_size + pad, marker.data(), marker.size());
  frame.back() = static_cast<std::uint8_t>(pad);
  Encipher(ByteWords{frame.data()}, frame.size() / 4, key);
}

std::size_t DecryptFrame(std::span<std::uint8_t> frame, const TeaKey& key, const Marker& marker) {
  // Eight bytes are the two words the cipher needs at least, and they leave room for the five
  // trailer bytes read below.
  if (frame.size() < 8) ThrowMismatch();
  Decipher(ByteWords{frame.data()}, frame.size() / 4, key);
  const std::size_t length = frame.size();
  if (std::memcmp(frame.data() + length - kTrailerSize, marker.data(), marker.size()) != 0) ThrowMismatch();
  const std::size_t pad = frame.back();
  // The pad length comes out of the deciphered data, so it is bounded before it is subtracted: an
  // 8-byte frame can name at most 3.
  if (pad > length - kTrailerSize) ThrowMismatch();
  return length - kTrailerSize - pad;
}

crypto::Bytes EncryptToBytes(crypto::ByteView payload, const TeaKey& key, const Marker& marker) {
  crypto::Bytes frame(TEACrypto::FrameSize(payload.size()));
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!payload.empty()) std::memcpy(frame.data(), payload.data(), payload.size());
  EncryptFrame(frame, payload.size(), key, marker);
  return frame;
}

crypto::Bytes DecryptToBytes(crypto::ByteView cipher, const TeaKey& key, const Marker& marker) {
  // Tested before the zero fill, or 5 to 7 bytes would be rounded up to 8 and get past the check
  // in DecryptFrame.
  if (cipher.size() < 8) ThrowMismatch();
  // A cipher text that is not a whole number of words is zero-filled to one.
  crypto::Bytes frame((cipher.size() + 3) / 4 * 4, 0);
  std::memcpy(frame.data(), cipher.data(), cipher.size());
  frame.resize(DecryptFrame(frame, key, marker));
  return frame;
}

std::optional<std::string> EncryptToBase64(std::string_view text, const TeaKey& key, const Marker& marker) {
  if (text.empty()) return std::nullopt;
  return crypto::Base64Encode(EncryptToBytes(crypto::AsBytes(text), key, marker));
}

// Base64 decodes straight into the text that is returned, deciphered there.
std::optional<std::string> DecryptFromBase64(std::string_view base64, const TeaKey& key, const Marker& marker) {
  if (base64.empty()) return std::nullopt;
  std::string plain;
  if (!crypto::Base64DecodeTo(base64, plain)) throw core::FormatException("The input is not a valid Base-64 string.");
  if (plain.size() < 8) ThrowMismatch();
  plain.resize((plain.size() + 3) / 4 * 4, '\0');
  plain.resize(DecryptFrame({reinterpret_cast<std::uint8_t*>(plain.data()), plain.size()}, key, marker));
  return plain;
}

// The length is counted in UTF-16 units but the key is taken from UTF-8 bytes. A unit needs at
// least one byte, so 16 units are enough for first<16>; of sixteen two-byte characters, the first
// eight form the key.
std::optional<TeaKey> KeyFromText(std::string_view key_text) {
  if (core::Utf16Length(key_text) < 16) return std::nullopt;
  return TeaKeyFromBytes(crypto::AsBytes(key_text).first<16>());
}

}  // namespace

void TEACrypto::EncryptBlock(std::span<std::uint32_t> v, const TeaKey& key) { Encipher(SpanWords{v}, v.size(), key); }

void TEACrypto::DecryptBlock(std::span<std::uint32_t> v, const TeaKey& key) { Decipher(SpanWords{v}, v.size(), key); }

std::size_t TEACrypto::FrameSize(std::size_t payload_size) {
  // The outer remainder turns a pad of 8 into 0: a payload of 3 gives 3 + 0 + 5 = 8 bytes, a
  // payload of 4 gives 4 + 7 + 5 = 16.
  const std::size_t pad = (8 - (payload_size + kTrailerSize) % 8) % 8;
  return payload_size + pad + kTrailerSize;
}

void TEACrypto::EncryptFrameInPlace(std::span<std::uint8_t> frame, std::size_t payload_size,
                                    const FrameCodecSettings& settings) {
  if (frame.size() != FrameSize(payload_size)) {
    throw core::ArgumentException("The frame must be FrameSize(payload_size) bytes.");
  }
  EncryptFrame(frame, payload_size, settings.KeyWords(), settings.marker);
}

std::size_t TEACrypto::DecryptFrameInPlace(std::span<std::uint8_t> frame, const FrameCodecSettings& settings) {
  // The cipher covers size / 4 words, so loose bytes at the end would stay ciphered while the
  // trailer is read from them.
  if (frame.size() % 4 != 0) throw core::ArgumentException("The frame must be a whole number of words.");
  return DecryptFrame(frame, settings.KeyWords(), settings.marker);
}

crypto::Bytes TEACrypto::EncryptBytes(crypto::ByteView payload) {
  // One copy of the settings supplies both key and marker, so the two belong together.
  const auto settings = FrameCodecSettings::Current();
  return EncryptToBytes(payload, settings.KeyWords(), settings.marker);
}

crypto::Bytes TEACrypto::EncryptBytes(crypto::ByteView payload, const TeaKey& key) {
  return EncryptToBytes(payload, key, FrameCodecSettings::Current().marker);
}

crypto::Bytes TEACrypto::DecryptBytes(crypto::ByteView cipher) {
  const auto settings = FrameCodecSettings::Current();
  return DecryptToBytes(cipher, settings.KeyWords(), settings.marker);
}

crypto::Bytes TEACrypto::DecryptBytes(crypto::ByteView cipher, const TeaKey& key) {
  return DecryptToBytes(cipher, key, FrameCodecSettings::Current().marker);
}

std::optional<std::string> TEACrypto::Encrypt(std::string_view text) {
  const auto settings = FrameCodecSettings::Current();
  return EncryptToBase64(text, settings.KeyWords(), settings.marker);
}

std::optional<std::string> TEACrypto::Encrypt(std::string_view text, const TeaKey& key) {
  return EncryptToBase64(text, key, FrameCodecSettings::Current().marker);
}

std::optional<std::string> TEACrypto::Encrypt(std::string_view text, std::string_view key_text) {
  const auto key = KeyFromText(key_text);
  if (!key) return std::nullopt;
  return Encrypt(text, *key);
}

std::optional<std::string> TEACrypto::Decrypt(std::string_view base64) {
  const auto settings = FrameCodecSettings::Current();
  return DecryptFromBase64(base64, settings.KeyWords(), settings.marker);
}

std::optional<std::string> TEACrypto::Decrypt(std::string_view base64, const TeaKey& key) {
  return DecryptFromBase64(base64, key, FrameCodecSettings::Current().marker);
}

std::optional<std::string> TEACrypto::Decrypt(std::string_view base64, std::string_view key_text) {
  const auto key = KeyFromText(key_text);
  // A short key text ends here, before the Base64 is looked at, so even malformed input raises
  // nothing.
  if (!key) return std::nullopt;
  return Decrypt(base64, *key);
}

}  // namespace bc::backend
