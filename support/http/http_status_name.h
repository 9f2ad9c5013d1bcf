#pragma once

#include <string_view>

namespace bc::support::http {

// The member name of the standard status-code enumeration ("OK", "NotFound",
// "InternalServerError"); "Unknown" for a code without one, 0 included.
std::string_view HttpStatusName(int code);

}  // namespace bc::support::http
