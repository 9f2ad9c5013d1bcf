/*
 * Derives an AES key from a key text and runs AES-CBC on data that carries its IV in front.
 * Decrypt and Encrypt derive the key anew on each call, then hand over to the IV-first functions,
 * which also take a ready key directly. One part splits the IV off the front, the other puts it
 * there, so the two must agree on that layout.
 */
#include "platform/crypto/key_text_aes.h"

#include "platform/core/errors.h"
#include "platform/core/utf16_length.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/crypto_error.h"
#include "platform/crypto/hash.h"

namespace bc::crypto {

Bytes KeyTextAes::DeriveKey(std::string_view key_text) {
  // Counted in UTF-16 units, not bytes: three Hangul syllables are 9 UTF-8 bytes but only 3 units,
  // so they are refused.
  if (core::Utf16Length(key_text) < MinKeyTextLength) {
    throw core::ArgumentException(
        "키 값의 크기가 너무 작습니다. 최소 크기는 8 이상이여야 합니다. (Parameter 'length')");
  }
  // The salt comes from the text itself, so equal texts give equal keys with no salt stored beside
  // the data.
  const Bytes salt = Sha256(AsBytes(key_text));
  return Pbkdf2(HashAlgorithm::Sha1, AsBytes(key_text), salt, IterationCount, KeyBytes);
}

Bytes KeyTextAes::Decrypt(ByteView source, std::string_view key_text) {
  if (source.empty()) {
    throw core::ArgumentNullException("복호화할 내용물이 존재하지 않거나 비어있습니다. (Parameter 'source')");
  }
  return AesCbcDecryptIvFirst(DeriveKey(key_text), source);
}

Bytes KeyTextAes::Encrypt(ByteView plain, std::string_view key_text, ByteView iv) {
  return AesCbcEncryptIvFirst(DeriveKey(key_text), iv, plain);
}

Bytes AesCbcDecryptIvFirst(ByteView key, ByteView source) {
  if (source.size() < kAesBlockSize) {
    throw CryptographicException("The input data is shorter than the initialization vector.");
  }
  return AesCbcDecrypt(key, source.first(kAesBlockSize), source.subspan(kAesBlockSize));
}

Bytes AesCbcEncryptIvFirst(ByteView key, ByteView iv, ByteView plain) {
  Bytes out(iv.begin(), iv.end());
  const Bytes cipher = AesCbcEncrypt(key, iv, plain);
  out.insert(out.end(), cipher.begin(), cipher.end());
  return out;
}

}  // namespace bc::crypto
