/*
 * Both public calls go through Run, which checks the sizes, drives the OpenSSL EVP cipher through
 * init, update and final, and returns the joined output. Decryption first rejects input that is
 * not made of whole blocks. A failed step throws, so no partial output reaches the caller.
 */
#include "platform/crypto/aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "platform/crypto/crypto_error.h"

namespace bc::crypto {
namespace {

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER* CipherForKey(std::size_t key_size) {
  switch (key_size) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CryptographicException("Specified key is not a valid size for this algorithm.");
  }
}

Bytes Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
  // Key and IV sizes are checked before init because OpenSSL takes both as bare pointers and reads
  // as many bytes as the cipher needs.
  const EVP_CIPHER* cipher = CipherForKey(key.size());
  if (iv.size() != kAesBlockSize) {
    throw CryptographicException("Specified initialization vector (IV) does not match the block size for this algorithm.");
  }
  // EVP lengths are int; holding back one block keeps written + final_written within int as well.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) {
    throw CryptographicException("The input data is too large.");
  }
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    throw CryptographicException("The cipher could not be initialised.");
  }
  // Padding adds 1 to 16 bytes on encryption, so 16 bytes of input give 32 and one spare block is
  // enough.
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    throw CryptographicException("The input data could not be processed.");
  }
  int final_written = 0;
  // Writes the last block behind the bytes from the update; on decryption this is also where
  // padding is checked and stripped.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &final_written) != 1) {
    throw CryptographicException(encrypt ? "The input data could not be processed."
                                         : "Padding is invalid and cannot be removed.");
  }
  output.resize(static_cast<std::size_t>(written + final_written));
  return output;
}

}  // namespace

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) { return Run(true, key, iv, plain); }

Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
  // Padding turns even an empty plaintext into one block, so empty ciphertext cannot be valid.
  if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
    throw CryptographicException("The input data is not a complete block.");
  }
  return Run(false, key, iv, cipher);
}

}  // namespace bc::crypto
