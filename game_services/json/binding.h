#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/core/protocol/base_response.h"
#include "backend/core/protocol/record_json.h"
#include "game_services/json/member_lookup.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "shell/Common/origin_response.h"

namespace bc::game_services::json {

// How the game's call records meet JSON, on both paths (requests written,
// replies read):
// - every member is written in declaration order under its own name, a
//   response's errorCode first, absent members as null, no type names;
// - integers of every width and enumerations are numbers, dates UTC
//   round-trip text;
// - a reply's member is found by its exact name, else ignoring case;
//   members the record lacks are ignored, members the reply lacks keep the
//   constructor's value, an explicit null makes an optional member absent;
//   a value of the wrong kind keeps the member as it was.

// One member of a record: its JSON name and where it lives.
template <typename R, typename M>
struct Field {
  std::string_view name;
  M R::*member;
};

template <typename R, typename M>
constexpr Field<R, M> Member(std::string_view name, M R::*member) {
  return {name, member};
}

// The JSON name is the member's own name, so the two cannot drift apart.
#define BC_JSON_MEMBER(Record, member) ::bc::game_services::json::Member(#member, &Record::member)

// A record describes its members with `static constexpr auto JsonFields()`
// returning a tuple of Field; a record defined elsewhere is described by a
// specialisation of RecordFields with `static constexpr auto Fields()`.
template <typename T>
struct RecordFields;

template <typename T>
concept HasOwnFields = requires { T::JsonFields(); };
template <typename T>
concept HasBoundFields = requires { RecordFields<T>::Fields(); };
// A record may instead visit its members: `static void Members(Self&, V&&)`
// calling v(name, member) for each, in declaration order, its bases' first.
struct MemberProbe {
  template <typename M>
  void operator()(std::string_view, M&) const {}
};
template <typename T>
concept HasMemberVisitor = requires(T& record, const T& view) {
  T::Members(record, MemberProbe{});
  T::Members(view, MemberProbe{});
};
template <typename T>
concept BoundRecord = HasOwnFields<T> || HasBoundFields<T> || HasMemberVisitor<T>;

template <typename T>
  requires HasOwnFields<T> || HasBoundFields<T>
constexpr auto FieldsOf() {
  if constexpr (HasOwnFields<T>) {
    return T::JsonFields();
  } else {
    return RecordFields<T>::Fields();
  }
}

// A value with a JSON form of its own: specialise with
// `static core::Json Write(const T&)` and `static bool Read(const core::Json&, T&)`.
template <typename T>
struct ValueCodec;

template <typename T>
concept HasCodec = requires(const T& value, T& out, const core::Json& json) {
  { ValueCodec<T>::Write(value) } -> std::same_as<core::Json>;
  { ValueCodec<T>::Read(json, out) } -> std::same_as<bool>;
};

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsStringMap : std::false_type {};
template <typename V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {};

core::Json WriteDateTime(const core::DateTime& time);
bool ReadDateTime(const core::Json& json, core::DateTime& out);
core::Json ParseUnquoted(std::string_view text);

}  // namespace detail

template <typename T>
core::Json Write(const T& value);
template <typename T>
bool Read(const core::Json& json, T& out);

namespace detail {

template <typename T>
void WriteMembers(core::Json& object, const T& record) {
  if constexpr (std::derived_from<T, shell::OriginResponse>) {
    object["errorCode"] = record.errorCode;
    // Computed, written only so that log lines show them.
    object["Ok"] = record.Ok();
    object["GameErrorCode"] = record.errorCode;
  } else if constexpr (std::derived_from<T, backend::BaseResponse>) {
    object["errorCode"] = record.errorCode;
  }
  if constexpr (HasOwnFields<T> || HasBoundFields<T>) {
    std::apply([&](const auto&... field) { ((object[std::string(field.name)] = Write(record.*field.member)), ...); },
               FieldsOf<T>());
  } else {
    T::Members(record, [&](std::string_view name, const auto& member) { object[std::string(name)] = Write(member); });
  }
}

template <typename T>
void ReadMembers(const core::Json& object, T& record) {
  const MemberLookup lookup(object);
  // Ok and GameErrorCode follow from errorCode; a reply's copies are ignored.
  if constexpr (std::derived_from<T, backend::BaseResponse>) {
    if (const core::Json* code = lookup.Find("errorCode")) Read(*code, record.errorCode);
  }
  const auto readOne = [&](std::string_view name, auto& member) {
    if (const core::Json* value = lookup.Find(name)) Read(*value, member);
  };
  if constexpr (HasOwnFields<T> || HasBoundFields<T>) {
    std::apply([&](const auto&... field) { (readOne(field.name, record.*field.member), ...); }, FieldsOf<T>());
  } else {
    T::Members(record, readOne);
  }
}

}  // namespace detail

// The JSON value of `value`.
template <typename T>
core::Json Write(const T& value) {
  if constexpr (HasCodec<T>) {
    return ValueCodec<T>::Write(value);
  } else if constexpr (detail::IsOptional<T>::value || detail::IsSharedPtr<T>::value) {
    if (!value) return nullptr;
    return Write(*value);
  } else if constexpr (detail::IsVector<T>::value) {
    core::Json array = core::Json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else if constexpr (detail::IsStringMap<T>::value) {
    core::Json object = core::Json::object();
    for (const auto& [key, element] : value) object[key] = Write(element);
    return object;
  } else if constexpr (std::is_same_v<T, core::DateTime>) {
    return detail::WriteDateTime(value);
  } else if constexpr (BoundRecord<T>) {
    core::Json object = core::Json::object();
    detail::WriteMembers(object, value);
    return object;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>, "no JSON form for this type");
    return core::Json(value);
  }
}

// Reads `json` into `out`; false, with `out` as it was, when the value does
// not fit. Null empties an optional or shared member and keeps any other.
template <typename T>
bool Read(const core::Json& json, T& out) {
  if constexpr (HasCodec<T>) {
    if (json.is_null()) return false;
    return ValueCodec<T>::Read(json, out);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type value = out ? std::move(*out) : typename T::value_type{};
    const bool taken = Read(json, value);
    if (taken || out) out = std::move(value);
    return taken;
  } else if constexpr (detail::IsSharedPtr<T>::value) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    // An object the constructor made receives the reply's members, as a
    // list it made receives the reply's elements.
    if (out) return Read(json, *out);
    auto value = std::make_shared<typename T::element_type>();
    if (!Read(json, *value)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (detail::IsVector<T>::value) {
    if (!json.is_array()) return false;
    using Element = typename T::value_type;
    for (const auto& item : json) {
      // A null record in a list would reach every caller that walks the
      // list; it is left out instead.
      if constexpr (detail::IsSharedPtr<Element>::value) {
        if (item.is_null()) continue;
      }
      Element element{};
      if (Read(item, element)) out.push_back(std::move(element));
    }
    return true;
  } else if constexpr (detail::IsStringMap<T>::value) {
    if (!json.is_object()) return false;
    for (auto it = json.begin(); it != json.end(); ++it) {
      typename T::mapped_type element{};
      if (Read(it.value(), element)) out.insert_or_assign(it.key(), std::move(element));
    }
    return true;
  } else if constexpr (std::is_same_v<T, core::DateTime>) {
    return detail::ReadDateTime(json, out);
  } else if constexpr (BoundRecord<T>) {
    if (!json.is_object()) return false;
    detail::ReadMembers(json, out);
    return true;
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>,
                  "no JSON form for this type");
    return backend::TryConvert(json, out);
  }
}

// Reads a record from JSON text; a text that is not JSON raises FormatException
// without quoting the text.
template <BoundRecord T>
T ReadText(std::string_view text) {
  T record{};
  Read(detail::ParseUnquoted(text), record);
  return record;
}

template <typename T>
std::string WriteText(const T& value) {
  return backend::DumpJson(Write(value));
}

}  // namespace bc::game_services::json

namespace bc::game_services {

// Found by argument-dependent lookup for the records of this library, so the
// backend requester and SerializeExtension::ToJson write and read them by the
// rules above.
template <json::BoundRecord T>
void to_json(core::Json& json, const T& record) {
  json = json::Write(record);
}
template <json::BoundRecord T>
void from_json(const core::Json& json, T& record) {
  json::Read(json, record);
}

}  // namespace bc::game_services
