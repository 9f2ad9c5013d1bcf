#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bc::net {

// Where an absolute http/https (or ws/wss) address sends its request.
struct HttpAddress {
  bool tls = false;
  std::string host;         // name or address, IPv6 without brackets
  std::uint16_t port = 0;   // the scheme's port when the address names none
  std::string target;       // encoded path and query, "/" at least
  std::string host_header;  // "Host" field: host as written, port when given
};

// Empty for a text that is not an absolute http or https address with a host.
std::optional<HttpAddress> ParseHttpAddress(std::string_view url);

// The same for an absolute ws or wss address (tls set for wss).
std::optional<HttpAddress> ParseWebSocketAddress(std::string_view url);

}  // namespace bc::net
