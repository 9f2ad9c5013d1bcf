/*
 * Gathers the byte-level helpers for ban-word bodies: hex text, slicing and gzip.
 */
#include "support/ban_word/bin_utils.h"

#include "platform/compress/zlib_codec.h"
#include "support/word_matcher/converter.h"

namespace bc::support::ban_word {

std::string BinUtils::HashToString(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t b : bytes) {
    // High half first: 0xAF gives "AF". A 20-byte hash becomes 40 characters.
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

ByteView BinUtils::Slice(ByteView& segment, int32_t count) {
  return word_matcher::Converter::Slice(segment, count);
}

Bytes BinUtils::Compress(ByteView bytes) { return compress::Deflate(bytes, compress::ZlibFormat::Gzip); }

Bytes BinUtils::Decompress(ByteView gzip) {
  // The size limit bounds the output, because a small gzip stream can expand to a very large one.
  return compress::Inflate(gzip, compress::ZlibFormat::Gzip, MaxBodySize);
}

}  // namespace bc::support::ban_word
