/*
 * Wraps OpenSSL's one-shot digest, HMAC and PBKDF2 calls, returning each result in a vector of its
 * exact size. Lengths that OpenSSL takes as int are checked first, and a failed call throws
 * CryptographicException.
 */
#include "platform/crypto/hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>

#include "platform/crypto/crypto_error.h"

namespace bc::crypto {
namespace {

const EVP_MD* Digest(HashAlgorithm algorithm) {
  // Any value other than Sha1 selects SHA-256.
  return algorithm == HashAlgorithm::Sha1 ? EVP_sha1() : EVP_sha256();
}

Bytes RunDigest(const EVP_MD* digest, ByteView data) {
  Bytes out(static_cast<std::size_t>(EVP_MD_get_size(digest)));
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &size, digest, nullptr) != 1) {
    throw CryptographicException("The hash could not be computed.");
  }
  out.resize(size);
  return out;
}

// Guards the casts to int below, where a larger size would not keep its value.
void CheckIntSize(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) throw CryptographicException("The input data is too large.");
}

}  // namespace

Bytes Sha1(ByteView data) { return RunDigest(EVP_sha1(), data); }
Bytes Sha256(ByteView data) { return RunDigest(EVP_sha256(), data); }

Bytes Hmac(HashAlgorithm algorithm, ByteView key, ByteView data) {
  // The data needs no such check, since HMAC takes its length as size_t.
  CheckIntSize(key.size());
  // Room for the largest digest OpenSSL supports, cut afterwards to the size reported: 20 bytes
  // for SHA-1, 32 for SHA-256.
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  if (HMAC(Digest(algorithm), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &size) ==
      nullptr) {
    throw CryptographicException("The HMAC could not be computed.");
  }
  out.resize(size);
  return out;
}

Bytes Pbkdf2(HashAlgorithm algorithm, ByteView password, ByteView salt, int iterations, std::size_t length) {
  CheckIntSize(password.size());
  CheckIntSize(salt.size());
  CheckIntSize(length);
  if (iterations < 1) throw CryptographicException("The iteration count must be positive.");
  // PBKDF2 fills exactly the length asked for, whatever the digest size, so nothing is trimmed
  // afterwards.
  Bytes out(length);
  if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, Digest(algorithm), static_cast<int>(length),
                        out.data()) != 1) {
    throw CryptographicException("The key could not be derived.");
  }
  return out;
}

}  // namespace bc::crypto
