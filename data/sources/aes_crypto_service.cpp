/*
 * Turns enciphered table bytes or Base64 text into plain bytes, picking the key handling by a
 * version number. Both entry points check their input first, then obtain a key from the key text
 * and hand the data to the platform's AES routines. Key texts are measured in UTF-16 code units
 * although they are held as UTF-8, so the two counting helpers near the top and middle support the
 * key checks. Nothing is kept between calls.
 */
#include "data/sources/aes_crypto_service.h"

#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/crypto_error.h"
#include "platform/crypto/key_text_aes.h"

namespace bc::data {
namespace {

constexpr std::string_view kAsciiWhitespace = " \t\r\n\v\f";

// Empty text counts as blank too, because the search then finds no character at all.
bool IsBlank(std::string_view text) { return text.find_first_not_of(kAsciiWhitespace) == std::string_view::npos; }

// Enciphered tables are often stored wrapped in lines or spaced out; the
// decoder wants the Base64 characters alone.
std::string WithoutAsciiWhitespace(std::string_view text) {
  std::string out(text);
  std::erase_if(out, [](char c) { return kAsciiWhitespace.find(c) != std::string_view::npos; });
  return out;
}

std::string WithParameter(std::string_view message, std::string_view parameter) {
  return core::Format("{0} (Parameter '{1}')", message, parameter);
}

// Code units of one UTF-8 sequence starting with `lead`, and its byte length.
std::pair<std::size_t, std::size_t> Sequence(unsigned char lead) {
  // A stray continuation byte or an invalid lead falls through to the last line and counts as one
  // unit of one byte, so callers looping over damaged text still move forward.
  if (lead < 0x80) return {1, 1};
  if ((lead & 0xE0) == 0xC0) return {1, 2};
  if ((lead & 0xF0) == 0xE0) return {1, 3};
  if ((lead & 0xF8) == 0xF0) return {2, 4};
  return {1, 1};
}

// Key texts are measured here as for V1 keys, before the shared routine sees them.
void CheckV2KeyLength(std::string_view key) {
  if (Utf16Length(key) < crypto::KeyTextAes::MinKeyTextLength) {
    throw core::ArgumentException(
        WithParameter("키 값의 크기가 너무 작습니다. 최소 크기는 8 이상이여야 합니다.", "length"));
  }
}

}  // namespace

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    // A four-byte sequence adds 2 units, as a surrogate pair does in UTF-16: "a" followed by an
    // emoji gives 3 units from 5 bytes.
    const auto [u, bytes] = Sequence(static_cast<unsigned char>(text[i]));
    units += u;
    i += bytes;
  }
  return units;
}

std::string_view Utf16Prefix(std::string_view text, std::size_t units) {
  std::size_t taken = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto [u, bytes] = Sequence(static_cast<unsigned char>(text[i]));
    // A pair is never split: with 3 units allowed, "ab" plus an emoji would reach 4, so only "ab"
    // is returned.
    if (taken + u > units) break;
    taken += u;
    // A sequence cut off at the end of the text would step past it, hence the clamp.
    i = std::min(text.size(), i + bytes);
  }
  return text.substr(0, i);
}

crypto::Bytes AesCryptoService::KeyBytes(std::string_view key, Version version) {
  const std::size_t length = Utf16Length(key);
  if (version == Version::V1) {
    if (length != 16 && length != 24 && length != 32) {
      throw core::ArgumentException(WithParameter("키값의 크기가 16, 24, 32 이여야 합니다.", "length"));
    }
    // Non-ASCII text has more bytes than characters, which AES cannot take.
    if (key.size() != length) {
      // Sixteen Hangul syllables pass the length check above but take 48 bytes, so they are
      // refused here.
      throw core::ArgumentException(core::Format(
          "the table key must be ASCII text: its {0} characters are {1} UTF-8 bytes, not an AES key size", length,
          key.size()));
    }
    return crypto::Bytes(key.begin(), key.end());
  }
  CheckV2KeyLength(key);
  return crypto::KeyTextAes::DeriveKey(key);
}

crypto::Bytes AesCryptoService::Decrypt(crypto::ByteView bytes, crypto::ByteView key) {
  return crypto::AesCbcDecryptIvFirst(key, bytes);
}

crypto::Bytes AesCryptoService::Encrypt(crypto::ByteView plain, crypto::ByteView key, crypto::ByteView iv) {
  return crypto::AesCbcEncryptIvFirst(key, iv, plain);
}

std::optional<std::string> AesCryptoService::DecryptBase64String(std::string_view text, std::string_view key,
                                                                 std::uint8_t version) {
  if (version > 1) throw core::NotImplementedException("The method or operation is not implemented.");
  if (IsBlank(text)) {
    throw core::ArgumentNullException(WithParameter("복호화할 내용물이 존재하지 않거나 비어있습니다.", "source"));
  }
  if (IsBlank(key)) throw core::ArgumentNullException(WithParameter("키 값이 비었습니다.", "key"));
  const std::string base64 = WithoutAsciiWhitespace(text);
  // A wrong length throws, whereas other malformed Base64 gives nullopt below. The count is taken
  // after white space is removed, so line breaks do not affect it.
  if (base64.size() % 4 != 0) throw core::ArgumentException(WithParameter("Base64 형식이 아닙니다.", "source"));
  const crypto::Bytes key_bytes = KeyBytes(key, version == 0 ? Version::V1 : Version::V2);
  const auto decoded = crypto::Base64Decode(base64);
  if (!decoded) return std::nullopt;
  const crypto::Bytes plain = Decrypt(*decoded, key_bytes);
  return std::string(plain.begin(), plain.end());
}

crypto::Bytes AesCryptoService::NonAllocDecryptBytes(crypto::ByteView bytes, std::string_view key,
                                                     std::uint8_t version) {
  if (version > 1) throw core::NotImplementedException("The method or operation is not implemented.");
  if (bytes.empty()) {
    throw core::ArgumentNullException(WithParameter("복호화할 내용물이 존재하지 않거나 비어있습니다.", "source"));
  }
  // V2 passes the key text itself, since the shared routine works from the text; V1 needs its key
  // bytes made first.
  if (version == 1) {
    CheckV2KeyLength(key);
    return crypto::KeyTextAes::Decrypt(bytes, key);
  }
  return Decrypt(bytes, KeyBytes(key, Version::V1));
}

}  // namespace bc::data
