#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bc::auth {

// The body as UTF-8 text, read in the charset its Content-Type declares
// (UTF-8 when none is declared). Empty when the charset is unknown or the
// bytes are not valid in it.
std::optional<std::string> BodyAsUtf8(const std::string& body, std::string_view contentType);

}  // namespace bc::auth
