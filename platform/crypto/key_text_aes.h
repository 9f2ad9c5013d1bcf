#pragma once

#include <string_view>

#include "platform/crypto/bytes.h"

namespace bc::crypto {

// AES-256-CBC with PKCS#7 padding under a key derived from a text: PBKDF2
// with HMAC-SHA-1, 4096 iterations, the text's UTF-8 bytes as password and
// their SHA-256 digest as salt. Enciphered data is the 16-byte IV, then the
// cipher text.
struct KeyTextAes {
  static constexpr int KeyBytes = 32;
  static constexpr int IterationCount = 4096;
  static constexpr std::size_t MinKeyTextLength = 8;  // UTF-16 code units

  // The AES key of a key text; a text shorter than MinKeyTextLength raises
  // ArgumentException.
  static Bytes DeriveKey(std::string_view key_text);

  // Empty `source` raises ArgumentNullException naming "source"; data
  // shorter than the IV, damaged or enciphered under another key raises
  // CryptographicException (a wrong key usually shows as bad padding).
  static Bytes Decrypt(ByteView source, std::string_view key_text);

  // The enciphering side, for tools and tests: IV, then the cipher text.
  static Bytes Encrypt(ByteView plain, std::string_view key_text, ByteView iv);
};

// IV first, then the cipher text, under a ready AES key.
Bytes AesCbcDecryptIvFirst(ByteView key, ByteView source);
Bytes AesCbcEncryptIvFirst(ByteView key, ByteView iv, ByteView plain);

}  // namespace bc::crypto
