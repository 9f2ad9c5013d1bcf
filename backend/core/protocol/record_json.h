#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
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

// An integer that fits U, stored into `out` (U or an enumeration over U).
template <typename U, typename T>
bool TryConvertIntegral(const core::Json& json, T& out) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<U>::max())) return false;
    out = static_cast<T>(value);
    return true;
  }
  if (!json.is_number_integer()) return false;
  const auto value = json.get<std::int64_t>();
  if (!std::in_range<U>(value)) return false;
  out = static_cast<T>(value);
  return true;
}

// Converts `json` into `out`; false (and `out` untouched) when it does not fit.
template <typename T>
bool TryConvert(const core::Json& json, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
  } else if constexpr (std::is_enum_v<T>) {
    return TryConvertIntegral<std::underlying_type_t<T>>(json, out);
  } else if constexpr (std::is_integral_v<T>) {
    return TryConvertIntegral<T>(json, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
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

// One member of a record as JSON sees it: its key and where it lives.
template <typename R, typename T>
struct JsonField {
  constexpr JsonField(std::string_view key_, T R::*member_) : key(key_), member(member_) {}
  std::string_view key;
  T R::*member;
};

// Writes a record as an object of `fields` (a tuple of JsonField) in order.
template <typename R, typename Fields>
void WriteFields(core::Json& json, const R& record, const Fields& fields) {
  json = core::Json::object();
  std::apply([&](const auto&... field) { (WriteMember(json, field.key, record.*field.member), ...); }, fields);
}

// Reads `fields` of a record leniently, as ReadMember does each.
template <typename R, typename Fields>
void ReadFields(const core::Json& json, R& record, const Fields& fields) {
  std::apply([&](const auto&... field) { (ReadMember(json, field.key, record.*field.member), ...); }, fields);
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
