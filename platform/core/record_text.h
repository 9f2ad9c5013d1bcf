#pragma once

#include <fmt/format.h>

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/date_time.h"
#include "platform/core/enum_names.h"

namespace bc::core {

namespace detail {

template <typename T>
concept HasToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

}  // namespace detail

template <typename T>
void AppendTextForm(std::string& out, const T& value);
template <typename T>
void AppendTextFormOf(std::string& out, const std::optional<T>& value);
template <typename T>
void AppendTextFormOf(std::string& out, const std::shared_ptr<T>& value);
template <typename K, typename V, typename C, typename A>
void AppendTextFormOf(std::string& out, const std::map<K, V, C, A>& map);

// Appends the default text form of a value as records show their members:
// numbers in decimal, bools as "True"/"False", texts as they are, an absent
// value as nothing, enumeration members by name (the number when no member
// has it), date-times in round-trip form, maps as "[key = value, ...]", and
// anything with a ToString() through it.
template <typename T>
void AppendTextForm(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "True" : "False";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out += std::string_view(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    out += fmt::format("{}", value);
  } else if constexpr (NamedEnum<T>) {
    out += EnumToString(value);
  } else if constexpr (std::is_enum_v<T>) {
    out += fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    out += value.ToRoundTripString();
  } else if constexpr (detail::HasToString<T>) {
    out += value.ToString();
  } else {
    AppendTextFormOf(out, value);
  }
}

template <typename T>
void AppendTextFormOf(std::string& out, const std::optional<T>& value) {
  if (value) AppendTextForm(out, *value);
}

template <typename T>
void AppendTextFormOf(std::string& out, const std::shared_ptr<T>& value) {
  if (value) AppendTextForm(out, *value);
}

template <typename K, typename V, typename C, typename A>
void AppendTextFormOf(std::string& out, const std::map<K, V, C, A>& map) {
  out += '[';
  bool first = true;
  for (const auto& [key, value] : map) {
    if (!first) out += ", ";
    first = false;
    AppendTextForm(out, key);
    out += " = ";
    AppendTextForm(out, value);
  }
  out += ']';
}

// Builds a record's text form "Name { A = 1, B = x }" ("Name { }" without
// members), in the order the members are added.
class RecordText {
 public:
  explicit RecordText(std::string_view record_name) : text_(record_name) { text_ += " {"; }

  template <typename T>
  RecordText& Member(std::string_view name, const T& value) {
    text_ += empty_ ? " " : ", ";
    empty_ = false;
    text_ += name;
    text_ += " = ";
    AppendTextForm(text_, value);
    return *this;
  }

  // The finished text; the builder is spent.
  std::string Finish() {
    text_ += " }";
    return std::move(text_);
  }

 private:
  std::string text_;
  bool empty_ = true;
};

}  // namespace bc::core
