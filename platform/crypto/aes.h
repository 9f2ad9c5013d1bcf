#pragma once

#include "platform/crypto/bytes.h"

namespace bc::crypto {

inline constexpr std::size_t kAesBlockSize = 16;

// AES in CBC mode with PKCS#7 padding; the key length (16, 24 or 32 bytes)
// picks AES-128, -192 or -256. The IV is one block. Failures (key or IV size,
// bad padding) raise CryptographicException.
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

}  // namespace bc::crypto
