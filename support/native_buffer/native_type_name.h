#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "support/settings_asset/gloam_type.h"

namespace bc::support {

// The element type's name as buffers show it: the value types' common names
// (Byte, Int32, Single ...), else the unqualified C++ name.
template <typename T>
std::string NativeTypeName() {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, bool>) return "Boolean";
  else if constexpr (std::is_same_v<U, std::uint8_t>) return "Byte";
  else if constexpr (std::is_same_v<U, std::int8_t>) return "SByte";
  else if constexpr (std::is_same_v<U, char16_t>) return "Char";
  else if constexpr (std::is_same_v<U, std::int16_t>) return "Int16";
  else if constexpr (std::is_same_v<U, std::uint16_t>) return "UInt16";
  else if constexpr (std::is_same_v<U, std::int32_t>) return "Int32";
  else if constexpr (std::is_same_v<U, std::uint32_t>) return "UInt32";
  else if constexpr (std::is_same_v<U, std::int64_t>) return "Int64";
  else if constexpr (std::is_same_v<U, std::uint64_t>) return "UInt64";
  else if constexpr (std::is_same_v<U, float>) return "Single";
  else if constexpr (std::is_same_v<U, double>) return "Double";
  else return ShortTypeName<U>();
}

}  // namespace bc::support
