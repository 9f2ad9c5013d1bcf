#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bc::core {

// One argument of a composite format: null, text, a boolean, a signed or
// unsigned integer of a known width, or a 32- or 64-bit float.
class FormatArg {
 public:
  enum class Kind { Null, Text, Bool, Signed, Unsigned, Float32, Float64 };

  FormatArg(std::nullptr_t) {}  // NOLINT: implicit by design, like the other kinds
  FormatArg(bool value) : kind_(Kind::Bool), signed_(value ? 1 : 0) {}
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArg(T value) : bits_(static_cast<int>(sizeof(T) * 8)) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      signed_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }
  template <typename E>
    requires std::is_enum_v<E>
  FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}
  FormatArg(float value) : kind_(Kind::Float32), float_(value) {}
  FormatArg(double value) : kind_(Kind::Float64), float_(value) {}
  FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}
  FormatArg(const char* value) : kind_(value ? Kind::Text : Kind::Null), text_(value ? value : "") {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

  Kind kind() const { return kind_; }

  // The argument's text under a format string: the standard numeric formats
  // (C, D, E, F, G, N, P, R, X with optional precision) and simple custom
  // patterns ("0.00", "#,##0", "0.#%"), with the invariant number symbols.
  // Raises FormatException for a format that does not suit the argument.
  std::string ToString(std::string_view format = {}) const;

 private:
  Kind kind_ = Kind::Null;
  int bits_ = 64;
  std::int64_t signed_ = 0;
  std::uint64_t unsigned_ = 0;
  double float_ = 0;
  std::string text_;
};

// Composite formatting: items "{index[,alignment][:format]}", "{{" and "}}"
// for braces. A malformed text or an index without argument raises
// FormatException.
std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string CompositeFormatOf(std::string_view format, const Args&... args) {
  const std::vector<FormatArg> list{FormatArg(args)...};
  return CompositeFormat(format, list);
}

}  // namespace bc::core
