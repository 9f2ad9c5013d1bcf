#pragma once

#include <cstdint>
#include <string>

namespace bc::auth::apple::UriConst {

inline constexpr const char* LocalHost = "127.0.0.1";
// Chosen on first use and kept for the life of the process, so that the web
// view always loads the page from the same address.
std::uint16_t Port();
// "http://127.0.0.1:<Port>/"
const std::string& LocalServerUri();

}  // namespace bc::auth::apple::UriConst
