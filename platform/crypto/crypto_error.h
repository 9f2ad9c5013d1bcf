#pragma once

#include "platform/core/errors.h"

namespace bc::crypto {

// A failure inside the cipher library: a bad key size, damaged ciphertext or
// wrong padding (which is what a wrong key usually shows as).
class CryptographicException : public core::Exception {
 public:
  using core::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "CryptographicException"; }
};

}  // namespace bc::crypto
