/*
 * Keeps one OpenSSL digest context for the life of the hasher and initialises it again for each
 * digest. The constructor and Finish both end with Reset, so Update can follow either one
 * directly.
 */
#include "platform/crypto/sha256_hasher.h"

#include <openssl/evp.h>

#include "platform/crypto/crypto_error.h"

namespace bc::crypto {

struct Sha256Hasher::Context {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  ~Context() { EVP_MD_CTX_free(md); }
};

Sha256Hasher::Sha256Hasher() : context_(std::make_unique<Context>()) {
  if (context_->md == nullptr) throw CryptographicException("The hash could not be computed.");
  Reset();
}

// Defined here, where Context is complete, because unique_ptr needs the full type to delete it.
Sha256Hasher::~Sha256Hasher() = default;

void Sha256Hasher::Reset() {
  if (EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr) != 1) {
    throw CryptographicException("The hash could not be computed.");
  }
}

void Sha256Hasher::Update(ByteView data) {
  if (data.empty()) return;
  if (EVP_DigestUpdate(context_->md, data.data(), data.size()) != 1) {
    throw CryptographicException("The hash could not be computed.");
  }
}

Sha256Hasher::Digest Sha256Hasher::Finish() {
  Digest digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context_->md, digest.data(), &size) != 1 || size != DigestSize) {
    throw CryptographicException("The hash could not be computed.");
  }
  // OpenSSL accepts no further updates after the final step until the context is initialised
  // again.
  Reset();
  return digest;
}

}  // namespace bc::crypto
