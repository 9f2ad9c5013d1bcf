#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/enum_names.h"
#include "platform/core/errors.h"

namespace bc::backend {

// The member-value marker of one enumeration member: the text the member
// stands for on the wire. A marker may carry no text.
template <typename E>
struct EnumMemberValue {
  std::string_view name;
  E value;
  std::optional<std::string_view> text;
};

// A named enumeration whose members may carry member-value markers, in a
// table declared next to it with BC_ENUM_MEMBER_VALUES. A member missing
// from that table carries no marker.
template <typename E>
concept MemberValueEnum = core::NamedEnum<E> && requires(E e) { EnumMemberValues(e); };

namespace detail {

template <MemberValueEnum E>
constexpr std::optional<EnumMemberValue<E>> FindMarker(std::string_view member_name) {
  for (const auto& marker : EnumMemberValues(E{})) {
    if (marker.name == member_name) return marker;
  }
  return std::nullopt;
}

}  // namespace detail

// The member-value text of the member that `value` names. The member is
// found by name (the value's text form), so of members sharing a value the
// first declared answers. Fails when no member has the value or the member's
// marker is missing or has no text.
template <MemberValueEnum E>
std::string GetEnumMemberValue(E value) {
  if (const auto name = core::EnumName(value)) {
    const auto marker = detail::FindMarker<E>(*name);
    if (marker && marker->text) return std::string(*marker->text);
  }
  std::string message = "No enum member for ";
  message.append(core::TypeNameOf<E>()).append(".").append(core::EnumToString(value));
  throw core::Exception(message);
}

// The first member, in declaration order, whose marker text equals `text`
// exactly (letter case counts). No text matches a marker without one.
template <MemberValueEnum E>
E GetValueFromEnumMember(std::optional<std::string_view> text) {
  for (const auto& member : core::MembersOf<E>()) {
    const auto marker = detail::FindMarker<E>(member.name);
    if (marker && marker->text == text) return member.value;
  }
  std::string message = "No enum member '";
  message.append(text.value_or(std::string_view{})).append("' in ").append(core::TypeNameOf<E>());
  throw core::Exception(message);
}

}  // namespace bc::backend

#define BC_ENUM_MEMBER_VALUE_ENTRY_(name, text) ::bc::backend::EnumMemberValue<Enum_>{#name, Enum_::name, text},

// Declares the member-value markers of the BC_NAMED_ENUM `Name`: LIST is a
// macro taking X(member, text), where text is a literal or std::nullopt for
// a marker without text. Members left out carry no marker.
#define BC_ENUM_MEMBER_VALUES(Name, LIST)                 \
  constexpr auto EnumMemberValues(Name) {                 \
    using Enum_ = Name;                                   \
    return std::array{LIST(BC_ENUM_MEMBER_VALUE_ENTRY_)}; \
  }
