#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace bc::fw {

// UTF-8 text of at most N bytes stored inline (trivially copyable, so it
// lives in components and globals). Unused bytes are zero, so equal texts
// have equal bytes. Longer input is cut at the last whole UTF-8 character
// that fits.
template <std::size_t N>
struct FixedString {
  char Bytes[N] = {};

  FixedString() = default;
  FixedString(std::string_view text) { Assign(text); }  // NOLINT: implicit from text

  void Assign(std::string_view text) {
    std::size_t length = text.size() < N ? text.size() : N;
    // Step back over continuation bytes so no character is split.
    if (length < text.size()) {
      while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    std::memset(Bytes, 0, N);
    std::memcpy(Bytes, text.data(), length);
  }
  std::size_t Length() const {
    std::size_t n = 0;
    while (n < N && Bytes[n] != 0) ++n;
    return n;
  }
  std::string_view View() const { return {Bytes, Length()}; }
  std::string ToString() const { return std::string(View()); }
  bool IsEmpty() const { return Bytes[0] == 0; }
  friend bool operator==(const FixedString& a, const FixedString& b) { return std::memcmp(a.Bytes, b.Bytes, N) == 0; }
};

using String64 = FixedString<64>;
using String128 = FixedString<128>;

}  // namespace bc::fw
