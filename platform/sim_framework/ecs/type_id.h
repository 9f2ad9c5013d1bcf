#pragma once

#include <cstdint>

namespace bc::fw {

// A small process-wide number per C++ type, handed out on first use. It is
// only an identity for lookups (schema slot tables); it never decides a
// storage, serialisation or iteration order, so its first-use order does
// not matter to determinism and it needs no reset between tests.
std::uint32_t NextTypeSeq();

template <typename T>
std::uint32_t TypeSeq() {
  static const std::uint32_t id = NextTypeSeq();
  return id;
}

}  // namespace bc::fw
