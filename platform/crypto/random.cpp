/*
 * Fills a new buffer from OpenSSL's generator and throws when that reports failure.
 */
#include "platform/crypto/random.h"

#include <openssl/rand.h>

#include <climits>

#include "platform/crypto/crypto_error.h"

namespace bc::crypto {

Bytes RandomBytes(std::size_t count) {
  // RAND_bytes takes its count as an int, so a larger size must be refused before the cast.
  if (count > static_cast<std::size_t>(INT_MAX)) throw CryptographicException("The input data is too large.");
  Bytes out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    throw CryptographicException("The random source failed.");
  }
  return out;
}

}  // namespace bc::crypto
