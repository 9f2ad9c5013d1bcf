#pragma once

#include <cstdint>

namespace bc::support::word_matcher {

// The code of a shared comparer in the binary automaton form.
enum class CharComparerName : uint8_t {
  Unknown = 0,
  Ordinal = 1,
  OrdinalIgnoreCase = 2,
};

}  // namespace bc::support::word_matcher
