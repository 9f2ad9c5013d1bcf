#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

namespace bc::backend {

// A record type that declares its own name, as a document database names
// the collection field it is stored under.
template <typename T>
concept NamedRecord = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
};

namespace detail {

constexpr std::string_view DropSuffix(std::string_view name, std::string_view suffix) {
  // A name that is only the suffix keeps it: "Info" stays "Info".
  if (name.size() > suffix.size() && name.ends_with(suffix)) name.remove_suffix(suffix.size());
  return name;
}

// "UserDataInfo" -> "User": "Info" goes first, then "Data".
constexpr std::string_view RecordFieldName(std::string_view type_name) {
  return DropSuffix(DropSuffix(type_name, "Info"), "Data");
}

template <std::size_t N>
constexpr std::array<char, N> Concatenated(std::string_view a, std::string_view b) {
  std::array<char, N> out{};
  std::size_t i = 0;
  for (char c : a) out[i++] = c;
  for (char c : b) out[i++] = c;
  return out;
}

}  // namespace detail

// The field names a record type is stored under: its name less an "Info"
// and then a "Data" suffix, and that name with "Array" for a list of them.
// Both are compile-time constants of the type.
template <NamedRecord T>
struct FieldNameCache {
  static constexpr std::string_view fieldName = detail::RecordFieldName(T::kTypeName);

 private:
  static constexpr std::string_view kArraySuffix = "Array";
  static constexpr auto kArrayName =
      detail::Concatenated<fieldName.size() + kArraySuffix.size()>(fieldName, kArraySuffix);

 public:
  static constexpr std::string_view arrayFieldName{kArrayName.data(), kArrayName.size()};
};

}  // namespace bc::backend
