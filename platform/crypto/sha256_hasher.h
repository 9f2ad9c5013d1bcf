#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/crypto/bytes.h"

namespace bc::crypto {

// An incremental SHA-256 digest whose state is reused from one digest to the
// next. Not for use by two threads at once.
class Sha256Hasher {
 public:
  static constexpr std::size_t DigestSize = 32;
  using Digest = std::array<std::uint8_t, DigestSize>;

  Sha256Hasher();
  ~Sha256Hasher();
  Sha256Hasher(const Sha256Hasher&) = delete;
  Sha256Hasher& operator=(const Sha256Hasher&) = delete;

  // Starts a new digest, dropping any unfinished one.
  void Reset();
  void Update(ByteView data);
  // The digest of everything since the last Reset; the hasher then starts anew.
  Digest Finish();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace bc::crypto
