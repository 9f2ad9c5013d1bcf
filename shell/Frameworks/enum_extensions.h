#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/core/errors.h"

namespace bc::shell::EnumExtensions {

// The value's integer, widened as its underlying type is (an unsigned byte
// zero-extends). A 64-bit or unsigned 32-bit value that does not fit raises
// OverflowException rather than being cut.
template <typename E>
  requires std::is_enum_v<E>
std::int32_t ToInt32(E e) {
  using U = std::underlying_type_t<E>;
  const U value = static_cast<U>(e);
  if constexpr (sizeof(U) > sizeof(std::int32_t) || std::is_same_v<U, std::uint32_t>) {
    if (!std::in_range<std::int32_t>(value)) {
      throw core::OverflowException("Value " + std::to_string(value) + " was too large for a 32-bit integer.");
    }
  }
  return static_cast<std::int32_t>(value);
}

// The enumeration value of that integer, truncated to the enumeration's width.
template <typename E>
  requires std::is_enum_v<E>
E ToEnum(std::int32_t value) {
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace bc::shell::EnumExtensions
