/*
 * Makes random identifiers and derives their hash and text form from the same 16 bytes.
 */
#include "platform/crypto/guid.h"

#include <algorithm>

#include "platform/crypto/random.h"

namespace bc::crypto {

Guid Guid::NewGuid() {
  const auto random = RandomBytes(16);
  Bytes bytes{};
  std::copy(random.begin(), random.end(), bytes.begin());
  // Keeps the low four bits and sets the high four to 4: 0xAB becomes 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx
  return Guid(bytes);
}

std::int32_t Guid::HashCode() const {
  std::uint32_t hash = 0;
  for (std::size_t word = 0; word < 4; ++word) {
    std::uint32_t value = 0;
    // Shifting bytes into place gives the same hash whatever the machine's byte order.
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[word * 4 + i]) << (8 * i);
    hash ^= value;
  }
  return static_cast<std::int32_t>(hash);
}

std::string Guid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    // Hyphens split the bytes 4-2-2-2-6: 32 digits and 4 hyphens fill the 36 characters reserved.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes_[i] >> 4];
    text += kHex[bytes_[i] & 0x0F];
  }
  return text;
}

}  // namespace bc::crypto
