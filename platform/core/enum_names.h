#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace bc::core {

// One named member of an enumeration.
template <typename E>
struct EnumMember {
  std::string_view name;
  E value;
};

// An enumeration declared with BC_NAMED_ENUM: its type name and member table
// are found by argument-dependent lookup next to the enumeration itself.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumMembers(e);
  { EnumTypeName(e) } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E>
constexpr auto MembersOf() {
  return EnumMembers(E{});
}

template <NamedEnum E>
constexpr std::string_view TypeNameOf() {
  return EnumTypeName(E{});
}

template <NamedEnum E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

// The member name of a value; the first name when several share it.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
  for (const auto& m : MembersOf<E>()) {
    if (m.value == value) return m.name;
  }
  return std::nullopt;
}

template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
  return EnumName(value).has_value();
}

// Text form of a value: its member name, or the number when no member has it.
template <NamedEnum E>
std::string EnumToString(E value) {
  if (auto name = EnumName(value)) return std::string(*name);
  return std::to_string(static_cast<long long>(ToUnderlying(value)));
}

// Exact (case-sensitive) member name to value.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& m : MembersOf<E>()) {
    if (m.name == name) return m.value;
  }
  return std::nullopt;
}

namespace detail {

constexpr std::string_view TrimBlanks(std::string_view s) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

template <typename U>
std::optional<U> ParseInteger(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  long long wide = 0;
  const auto* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, wide);
  if (s.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  if (wide < static_cast<long long>(std::numeric_limits<U>::min()) ||
      wide > static_cast<long long>(std::numeric_limits<U>::max())) {
    return std::nullopt;
  }
  return static_cast<U>(wide);
}

}  // namespace detail

// Text to value the way enumeration cells are read: blanks around the text
// are ignored; each comma-separated piece is a member name (letter case
// counts) or an integer of the enumeration's width, and the pieces combine
// bitwise. Empty or unknown text gives none.
template <NamedEnum E>
std::optional<E> EnumTryParse(std::string_view text) {
  using U = std::underlying_type_t<E>;
  text = detail::TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  U combined = 0;
  while (true) {
    const auto comma = text.find(',');
    const auto piece = detail::TrimBlanks(text.substr(0, comma));
    std::optional<U> value;
    if (auto named = EnumFromName<E>(piece)) {
      value = ToUnderlying(*named);
    } else {
      value = detail::ParseInteger<U>(piece);
    }
    if (!value) return std::nullopt;
    combined = static_cast<U>(combined | *value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return static_cast<E>(combined);
}

}  // namespace bc::core

#define BC_ENUM_DECLARE_MEMBER_(name, value) name = value,
#define BC_ENUM_TABLE_ENTRY_(name, value) ::bc::core::EnumMember<Enum_>{#name, Enum_::name},

// Declares `enum class Name : Underlying` with the members of LIST, a macro
// taking X(member, value), and its name table for the helpers above.
#define BC_NAMED_ENUM(Name, Underlying, LIST)                    \
  enum class Name : Underlying { LIST(BC_ENUM_DECLARE_MEMBER_) }; \
  constexpr std::string_view EnumTypeName(Name) { return #Name; } \
  constexpr auto EnumMembers(Name) {                             \
    using Enum_ = Name;                                          \
    return std::array{LIST(BC_ENUM_TABLE_ENTRY_)};               \
  }
