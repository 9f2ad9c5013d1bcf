#pragma once

#include <istream>
#include <string>

#include "platform/crypto/bytes.h"

namespace bc::backend {

// The SHA-256 digest that identifies a resource archive, and its text form
// (standard Base64 with padding, 44 characters). Each thread hashes with its
// own hasher, made on its first use.
class Hashing {
 public:
  static crypto::Bytes ComputeHash(crypto::ByteView bytes);
  // The stream from its position to its end; a read error raises IOException.
  static crypto::Bytes ComputeHash(std::istream& stream);
  static std::string ComputeHashString(crypto::ByteView bytes);
  static std::string ComputeHashString(std::istream& stream);
  static std::string ToString(crypto::ByteView digest);
};

}  // namespace bc::backend
