#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::auth::dto_json {

// Read and TryRead are lenient: a member is found by name, a missing, null
// or wrongly typed one keeps the value it had (the settings asset reads this
// way). ReadMember, for the auth server's answers, is strict about types.

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// Converts `json` into `out`; false and `out` untouched when it does not fit.
template <typename T>
bool TryRead(const core::Json& json, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (!json.is_number_integer()) return false;
    if (json.is_number_unsigned()) {
      const auto value = json.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(INT32_MAX)) return false;
      out = static_cast<std::int32_t>(value);
      return true;
    }
    const auto value = json.get<std::int64_t>();
    if (!std::in_range<std::int32_t>(value)) return false;
    out = static_cast<std::int32_t>(value);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return false;
    T items;
    for (const auto& element : json) {
      typename T::value_type item{};
      if (TryRead(element, item)) items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else {
    // A nested record: its own lenient from_json.
    if (!json.is_object()) return false;
    T value{};
    from_json(json, value);
    out = std::move(value);
    return true;
  }
}

// Reads member `key`; an optional member is emptied by null.
template <typename T>
void Read(const core::Json& object, std::string_view key, T& out) {
  if (!object.is_object()) return;
  const auto it = object.find(std::string(key));
  if (it == object.end()) return;
  if constexpr (IsOptional<T>::value) {
    if (it->is_null()) {
      out.reset();
      return;
    }
    typename T::value_type value{};
    if (TryRead(*it, value)) out = std::move(value);
  } else {
    if (!it->is_null()) TryRead(*it, out);
  }
}

// The auth server's answers: a member found by name, a missing or null one
// keeps its default (null empties an optional), unknown keys are ignored, but
// a member present with another JSON type than expected makes the answer
// unreadable. The FormatException names the key, never the value, which may
// be a token.
[[noreturn]] inline void ThrowWrongType(std::string_view key) {
  throw core::FormatException("The answer's member \"" + std::string(key) + "\" is not of the expected type.");
}

template <typename T>
void ReadValue(const core::Json& json, std::string_view key, T& out) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string>) {
    if (!TryRead(json, out)) ThrowWrongType(key);
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) ThrowWrongType(key);
    T items;
    for (const auto& element : json) {
      if (element.is_null()) continue;
      typename T::value_type item{};
      ReadValue(element, key, item);
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else {
    // A nested record, read by its own from_json (strict in turn).
    if (!json.is_object()) ThrowWrongType(key);
    T value{};
    from_json(json, value);
    out = std::move(value);
  }
}

template <typename T>
void ReadMember(const core::Json& object, std::string_view key, T& out) {
  if (!object.is_object()) return;
  const auto it = object.find(std::string(key));
  if (it == object.end()) return;
  if constexpr (IsOptional<T>::value) {
    if (it->is_null()) {
      out.reset();
      return;
    }
    typename T::value_type value{};
    ReadValue(*it, key, value);
    out = std::move(value);
  } else {
    if (!it->is_null()) ReadValue(*it, key, out);
  }
}

// The JSON of a member: null for an absent text.
template <typename T>
core::Json Write(const T& value) {
  if constexpr (IsOptional<T>::value) {
    if (!value) return nullptr;
    return core::Json(*value);
  } else {
    return core::Json(value);
  }
}

}  // namespace bc::auth::dto_json
