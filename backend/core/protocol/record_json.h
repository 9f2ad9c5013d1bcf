#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/json.h"

namespace bc::backend {

// How backend records meet JSON: members written in declaration order under
// their own names, absent values as null, enumerations as numbers; reads are
// lenient, so a missing or wrongly typed member keeps the value it had.

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail

// The JSON value of a member: null for an absent optional.
template <typename T>
core::Json ToJsonValue(const T& value) {
  if constexpr (detail::IsOptional<T>::value) {
    if (!value) return nullptr;
    return ToJsonValue(*value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    return core::Json(value);
  }
}

template <typename T>
void WriteMember(core::Json& object, std::string_view key, const T& value) {
  object[std::string(key)] = ToJsonValue(value);
}

// Converts `json` into `out`; false (and `out` untouched) when it does not fit.
template <typename T>
bool TryConvert(const core::Json& json, T& out) {
  if constexpr (std::is_enum_v<T>) {
    if (!json.is_number_integer()) return false;
  }
  try {
    T value = json.template get<T>();
    out = std::move(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Reads member `key` of `object`: missing or unfit keeps `out`; null keeps a
// plain member and empties an optional one.
template <typename T>
void ReadMember(const core::Json& object, std::string_view key, T& out) {
  if (!object.is_object()) return;
  const auto it = object.find(std::string(key));
  if (it == object.end()) return;
  if constexpr (detail::IsOptional<T>::value) {
    if (it->is_null()) {
      out.reset();
      return;
    }
    typename T::value_type value{};
    if (TryConvert(*it, value)) out = std::move(value);
  } else {
    if (!it->is_null()) TryConvert(*it, out);
  }
}

// Compact text of a value. Invalid UTF-8 inside a text is replaced rather
// than raised, so a stray byte in a record can never stop a send.
std::string DumpJson(const core::Json& json);

// The JSON of a record as compact text.
template <typename T>
std::string ToJsonText(const T& record) {
  return DumpJson(ToJsonValue(record));
}

// Parses text; none when it is not JSON at all.
std::optional<core::Json> TryParseJson(std::string_view text);

}  // namespace bc::backend
