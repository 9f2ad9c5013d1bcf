#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/core/errors.h"

namespace bc::core {

// Formats a "{0}"-style text (positional placeholders, "{{" and "}}" as
// braces). A malformed text or a placeholder without argument raises
// FormatException.
template <typename... Args>
std::string Format(std::string_view text, const Args&... args) {
  try {
    return fmt::format(fmt::runtime(text), args...);
  } catch (const fmt::format_error& e) {
    throw FormatException(std::string("Input string was not in a correct format: ") + e.what());
  }
}

}  // namespace bc::core
