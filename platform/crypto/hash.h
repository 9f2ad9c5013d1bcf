#pragma once

#include "platform/crypto/bytes.h"

namespace bc::crypto {

Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);

enum class HashAlgorithm { Sha1, Sha256 };

Bytes Hmac(HashAlgorithm algorithm, ByteView key, ByteView data);

// PBKDF2 with HMAC over the given hash; `length` bytes of output.
Bytes Pbkdf2(HashAlgorithm algorithm, ByteView password, ByteView salt, int iterations, std::size_t length);

}  // namespace bc::crypto
