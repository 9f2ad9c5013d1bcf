#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "data/csv/date_time.h"
#include "platform/core/enum_names.h"
#include "support/native_buffer/native_type_name.h"

namespace bc::data::csv {

// The unqualified name of a type as the compiler spells it ("a::b::Item" -> "Item").
std::string ShortTypeName(const std::type_info& type);
// The qualified name with "." between scopes ("a::b::Item" -> "a.b.Item").
std::string FullTypeName(const std::type_info& type);

template <typename T>
concept HasTypeName = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
};

// The short names that messages show for value types.
template <typename T>
std::string TypeDisplayName() {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) return support::NativeTypeName<T>();
  else if constexpr (std::is_same_v<T, char>) return "Char";
  else if constexpr (std::is_same_v<T, std::string>) return "String";
  else if constexpr (std::is_same_v<T, DateTime>) return "DateTime";
  else if constexpr (core::NamedEnum<T>) return std::string(core::TypeNameOf<T>());
  else if constexpr (HasTypeName<T>) return std::string(T::kTypeName);
  else return ShortTypeName(typeid(T));
}

// The qualified names that array messages show for element types.
template <typename T>
std::string FullTypeDisplayName() {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>) {
    return "System." + TypeDisplayName<T>();
  } else if constexpr (core::NamedEnum<T> || HasTypeName<T>) {
    return TypeDisplayName<T>();
  } else {
    return FullTypeName(typeid(T));
  }
}

}  // namespace bc::data::csv
