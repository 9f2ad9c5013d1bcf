#pragma once

#include <cstddef>
#include <string_view>

namespace bc::core {

// UTF-16 code units of UTF-8 text: 1 for a character below U+10000, 2 above.
// Never throws: each ill-formed sequence counts as the one replacement
// character a decoder puts in its place.
std::size_t Utf16Length(std::string_view utf8) noexcept;

}  // namespace bc::core
