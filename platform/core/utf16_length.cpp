#include "platform/core/utf16_length.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace bc::core {
namespace {

constexpr std::size_t kChunk = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2);

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// ICU measures without writing when given no destination.
std::size_t MeasureChunk(std::string_view utf8) noexcept {
  std::int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(nullptr, 0, &length, utf8.data(), static_cast<std::int32_t>(utf8.size()), 0xFFFD, nullptr,
                       &status);
  return length > 0 ? static_cast<std::size_t>(length) : 0;
}

// Eight bytes a step while none has its high bit set.
std::size_t AsciiPrefix(std::string_view text) noexcept {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if ((word & kHighBits) != 0) break;
  }
  while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0x80) == 0) ++i;
  return i;
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) noexcept {
  // One unit per ASCII byte: most texts measured (JSON envelopes) are all
  // ASCII, and a sequence never starts before an ASCII byte, so ICU needs
  // only the rest.
  std::size_t units = AsciiPrefix(utf8);
  utf8.remove_prefix(units);
  if (utf8.empty()) return units;
  while (utf8.size() > kChunk) {
    // Cut before a lead byte, so that no sequence is split between chunks.
    std::size_t cut = kChunk;
    for (int back = 0; back < 3 && IsContinuation(utf8[cut]); ++back) --cut;
    units += MeasureChunk(utf8.substr(0, cut));
    utf8.remove_prefix(cut);
  }
  return units + MeasureChunk(utf8);
}

}  // namespace bc::core
