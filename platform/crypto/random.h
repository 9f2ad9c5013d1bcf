#pragma once

#include "platform/crypto/bytes.h"

namespace bc::crypto {

// Bytes from the system's cryptographic random source.
Bytes RandomBytes(std::size_t count);

}  // namespace bc::crypto
