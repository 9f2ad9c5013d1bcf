#include "platform/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace bc::crypto {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Writes into any contiguous buffer of bytes or characters, so that callers
// get the container they keep without a copy.
template <typename Out>
void EncodeInto(ByteView data, Out& out) {
  // EVP_EncodeBlock ends its output with a NUL: room for it, cut below.
  out.resize(4 * ((data.size() + 2) / 3) + 1);
  std::size_t written = 0;
  // EVP_EncodeBlock takes an int length; encode in chunks of whole triples.
  constexpr std::size_t kChunk = 3 * (1u << 20);
  for (std::size_t offset = 0; offset < data.size(); offset += kChunk) {
    const std::size_t size = std::min(kChunk, data.size() - offset);
    written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                        data.data() + offset, static_cast<int>(size)));
  }
  out.resize(written);
}

template <typename Out>
bool DecodeInto(std::string_view text, Out& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  if (text.empty()) return true;
  std::size_t padding = 0;
  if (text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  // Padding may stand only at the very end.
  const auto first_pad = text.find('=');
  if (first_pad != std::string_view::npos && first_pad < text.size() - padding) return false;
  // EVP_DecodeBlock would skip blanks and line ends at either end of the text.
  if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet)) return false;
  out.resize(text.size() / 4 * 3);
  std::size_t written = 0;
  constexpr std::size_t kChunk = 4 * (1u << 20);
  for (std::size_t offset = 0; offset < text.size(); offset += kChunk) {
    const std::size_t size = std::min(kChunk, text.size() - offset);
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                  reinterpret_cast<const unsigned char*>(text.data() + offset), static_cast<int>(size));
    if (n < 0) {
      out.clear();
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  // EVP_DecodeBlock keeps the zero bytes that padding stands for.
  out.resize(written - padding);
  return true;
}

}  // namespace

std::string Base64Encode(ByteView data) {
  std::string out;
  EncodeInto(data, out);
  return out;
}

void Base64EncodeTo(ByteView data, Bytes& out) { EncodeInto(data, out); }

std::optional<Bytes> Base64Decode(std::string_view text) {
  Bytes out;
  if (!DecodeInto(text, out)) return std::nullopt;
  return out;
}

bool Base64DecodeTo(std::string_view text, std::string& out) { return DecodeInto(text, out); }

}  // namespace bc::crypto
