#pragma once

#include <string>
#include <string_view>

namespace bc::shell::StringExtensions {

// True for none or a text without characters.
inline bool IsEmpty(std::string_view str) { return str.empty(); }
inline bool IsEmpty(const std::string* str) { return str == nullptr || str->empty(); }
inline bool IsEmpty(const char* str) { return str == nullptr || *str == '\0'; }

}  // namespace bc::shell::StringExtensions
