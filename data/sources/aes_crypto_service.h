#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"
#include "platform/crypto/key_text_aes.h"

namespace bc::data {

// Decryption of enciphered table entries: a 16-byte IV, then AES-CBC with
// PKCS#7 padding. V1 keys are the key text's bytes (16, 24 or 32); V2 keys
// are derived with PBKDF2-HMAC-SHA1 (salt: SHA-256 of the key text, 4096
// iterations, 32 bytes).
class AesCryptoService {
 public:
  enum class Version : std::uint8_t { V1 = 0, V2 = 1 };

  struct V2Constants {
    static constexpr int Bit256 = crypto::KeyTextAes::KeyBytes;
    static constexpr int IterationCount = crypto::KeyTextAes::IterationCount;
  };

  // ASCII white space between the Base64 characters is ignored; none when
  // the rest is not valid Base64. Version 0 is V1, 1 is V2; any other raises
  // NotImplementedException.
  static std::optional<std::string> DecryptBase64String(std::string_view text, std::string_view key,
                                                        std::uint8_t version);
  // Version 0 is V1, 1 is V2 (the shared crypto::KeyTextAes routine); any
  // other raises NotImplementedException, empty bytes ArgumentNullException.
  static crypto::Bytes NonAllocDecryptBytes(crypto::ByteView bytes, std::string_view key, std::uint8_t version);
  // The AES step both versions share: IV first, then the ciphertext.
  static crypto::Bytes Decrypt(crypto::ByteView bytes, crypto::ByteView key);

  // The AES key of a key text; its length checks as the versions require.
  static crypto::Bytes KeyBytes(std::string_view key, Version version);

  // The enciphering side, for tools and tests: IV, then the ciphertext.
  static crypto::Bytes Encrypt(crypto::ByteView plain, crypto::ByteView key, crypto::ByteView iv);
};

// Number of UTF-16 code units of a UTF-8 text (how key lengths are counted).
std::size_t Utf16Length(std::string_view text);
// The longest prefix of a UTF-8 text of at most `units` UTF-16 code units.
std::string_view Utf16Prefix(std::string_view text, std::size_t units);

}  // namespace bc::data
