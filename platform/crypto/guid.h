#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bc::crypto {

// A 128-bit identifier, its bytes in the order of its text form.
class Guid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  constexpr Guid() = default;
  explicit constexpr Guid(const Bytes& bytes) : bytes_(bytes) {}

  // A random identifier (version 4, variant 10xx) from the system's
  // cryptographic random source.
  static Guid NewGuid();

  const Bytes& ToBytes() const { return bytes_; }
  // The xor of its four 32-bit words, each read little-endian.
  std::int32_t HashCode() const;
  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower-case hex.
  std::string ToString() const;

  friend bool operator==(const Guid&, const Guid&) = default;

 private:
  Bytes bytes_{};
};

}  // namespace bc::crypto
