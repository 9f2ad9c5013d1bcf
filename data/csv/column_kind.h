#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/csv/date_time.h"
#include "data/csv/member_list.h"
#include "data/csv/read_only_list.h"

namespace bc::data::csv {

enum class ColumnKind { Int32, Int64, Single, String, DateTime, Boolean, Enum, List, Array, Class, Unsupported };

template <typename T>
struct ElementOf {
  using type = void;
};
template <typename T>
struct ElementOf<std::vector<T>> {
  using type = T;
};
template <typename T>
struct ElementOf<ReadOnlyList<T>> {
  using type = T;
};

template <typename T>
inline constexpr bool kIsVector = false;
template <typename T>
inline constexpr bool kIsVector<std::vector<T>> = true;
template <typename T>
inline constexpr bool kIsReadOnlyList = false;
template <typename T>
inline constexpr bool kIsReadOnlyList<ReadOnlyList<T>> = true;

// The column kind of a member type; the first test that holds wins. Other
// widths, optionals and classes without a descriptor are unsupported.
template <typename T>
constexpr ColumnKind KindOf() {
  if constexpr (std::is_same_v<T, std::int32_t>) return ColumnKind::Int32;
  else if constexpr (std::is_same_v<T, std::int64_t>) return ColumnKind::Int64;
  else if constexpr (std::is_same_v<T, float>) return ColumnKind::Single;
  else if constexpr (std::is_same_v<T, std::string>) return ColumnKind::String;
  else if constexpr (std::is_same_v<T, DateTime>) return ColumnKind::DateTime;
  else if constexpr (std::is_same_v<T, bool>) return ColumnKind::Boolean;
  else if constexpr (std::is_enum_v<T>) return ColumnKind::Enum;
  else if constexpr (kIsReadOnlyList<T>) return ColumnKind::List;
  else if constexpr (kIsVector<T>) return ColumnKind::Array;
  else if constexpr (DescribedClass<T>) return ColumnKind::Class;
  else return ColumnKind::Unsupported;
}

// The factories a class, list or array column needs for its element type.
template <typename T>
struct Allocator {
  static T New() { return T{}; }
  static ReadOnlyList<T> NewList() { return {}; }
  static std::vector<T> ToArray(const ReadOnlyList<T>& list) { return list.Items(); }
};

}  // namespace bc::data::csv
