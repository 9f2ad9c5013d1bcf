#include "backend/services/resource/hashing.h"

#include <array>

#include "platform/core/errors.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/sha256_hasher.h"

namespace bc::backend {
namespace {

// Started anew on every use, so a digest cut short by an error leaves nothing behind.
crypto::Sha256Hasher& ThreadHasher() {
  thread_local crypto::Sha256Hasher hasher;
  hasher.Reset();
  return hasher;
}

crypto::Bytes ToBytes(const crypto::Sha256Hasher::Digest& digest) { return crypto::Bytes(digest.begin(), digest.end()); }

}  // namespace

crypto::Bytes Hashing::ComputeHash(crypto::ByteView bytes) {
  auto& hasher = ThreadHasher();
  hasher.Update(bytes);
  return ToBytes(hasher.Finish());
}

crypto::Bytes Hashing::ComputeHash(std::istream& stream) {
  if (!stream) throw core::IOException("The stream could not be read.");
  auto& hasher = ThreadHasher();
  std::array<char, 64 * 1024> chunk;
  while (stream) {
    stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto read = static_cast<std::size_t>(stream.gcount());
    hasher.Update(crypto::ByteView(reinterpret_cast<const std::uint8_t*>(chunk.data()), read));
  }
  if (stream.bad()) throw core::IOException("The stream could not be read.");
  return ToBytes(hasher.Finish());
}

std::string Hashing::ComputeHashString(crypto::ByteView bytes) { return ToString(ComputeHash(bytes)); }

std::string Hashing::ComputeHashString(std::istream& stream) { return ToString(ComputeHash(stream)); }

std::string Hashing::ToString(crypto::ByteView digest) { return crypto::Base64Encode(digest); }

}  // namespace bc::backend
