/*
 * Converts between hex text and bytes and between bytes and 32-bit words, using arithmetic and
 * shifts so that the results do not depend on the host's byte order.
 */
#include "backend/core/crypto/str_convert.h"

#include "platform/core/errors.h"

namespace bc::backend {

std::uint8_t StrConvert::HexToByte(char digit) {
  if (digit >= '0' && digit <= '9') return static_cast<std::uint8_t>(digit - '0');
  if (digit >= 'a' && digit <= 'f') return static_cast<std::uint8_t>(digit - 'a' + 10);
  if (digit >= 'A' && digit <= 'F') return static_cast<std::uint8_t>(digit - 'A' + 10);
  return 0;
}

std::uint8_t StrConvert::HexToByte(char high, char low) {
  return static_cast<std::uint8_t>(HexToByte(high) * 16 + HexToByte(low));
}

crypto::Bytes StrConvert::HexToByteArray(std::string_view hex) {
  crypto::Bytes out;
  out.reserve((hex.size() + 1) / 2);
  // Taking an odd first digit alone lets the rest pair up: "abc" gives 0x0a, 0xbc.
  if (hex.size() % 2 == 1) {
    out.push_back(HexToByte(hex.front()));
    hex.remove_prefix(1);
  }
  for (std::size_t i = 0; i < hex.size(); i += 2) out.push_back(HexToByte(hex[i], hex[i + 1]));
  return out;
}

std::string StrConvert::ByteArrayToHex(crypto::ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
  }
  return out;
}

std::vector<std::uint32_t> StrConvert::StrToLongs(crypto::ByteView bytes, std::size_t start, std::ptrdiff_t length) {
  const std::size_t count = length <= 0 ? bytes.size() : static_cast<std::size_t>(length);
  // Comparing with what remains after start avoids an overflow in start + count. A length of 0 or
  // less counts all bytes, so it passes only with start 0.
  if (start > bytes.size() || count > bytes.size() - start) {
    throw core::ArgumentOutOfRangeException("start and length must lie within the bytes.");
  }
  std::vector<std::uint32_t> words((count + 3) / 4, 0);
  for (std::size_t i = 0; i < count; ++i) {
    // Byte k of a word lands at bit 8k: 01 02 03 04 05 becomes 0x04030201, 0x00000005.
    words[i / 4] |= static_cast<std::uint32_t>(bytes[start + i]) << (8 * (i % 4));
  }
  return words;
}

std::optional<crypto::Bytes> StrConvert::LongsToStr(std::span<const std::uint32_t> words) {
  if (words.empty()) return std::nullopt;
  // Words carry no byte count, so five bytes sent through StrToLongs come back as eight.
  crypto::Bytes out(words.size() * 4);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
  return out;
}

}  // namespace bc::backend
