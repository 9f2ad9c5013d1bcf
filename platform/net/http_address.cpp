/*
 * Splits an absolute address into what a connection needs: encryption, host, port, request target
 * and Host field. HTTP and WebSocket addresses share one parser and differ in the pair of schemes
 * it accepts; whatever does not fit yields an empty optional.
 */
#include "platform/net/http_address.h"

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

namespace bc::net {

namespace {

// The WebSocket upgrade is an HTTP request, so both kinds of address read alike.
std::optional<HttpAddress> ParseAddress(std::string_view url, boost::urls::scheme plain, boost::urls::scheme secure) {
  auto parsed = boost::urls::parse_absolute_uri(url);
  if (!parsed) return std::nullopt;
  const boost::urls::url_view& u = *parsed;
  HttpAddress address;
  if (u.scheme_id() == secure) {
    address.tls = true;
  } else if (u.scheme_id() != plain) {
    return std::nullopt;
  }
  address.host = u.host_address();
  if (address.host.empty()) return std::nullopt;
  if (u.has_port()) {
    // A colon with no digits after it, or port 0, is refused rather than replaced by the scheme's
    // default.
    if (u.port().empty() || u.port_number() == 0) return std::nullopt;
    address.port = u.port_number();
  } else {
    address.port = address.tls ? 443 : 80;
  }
  // encoded_target() is the path and query exactly as written.
  address.target = u.encoded_target();
  // A request target must start with '/': an empty one becomes "/", and "?a=1" after a bare host
  // becomes "/?a=1".
  if (address.target.empty() || address.target.front() != '/') address.target.insert(0, 1, '/');
  address.host_header = std::string(u.encoded_host_and_port());
  return address;
}

}  // namespace

std::optional<HttpAddress> ParseHttpAddress(std::string_view url) {
  return ParseAddress(url, boost::urls::scheme::http, boost::urls::scheme::https);
}

std::optional<HttpAddress> ParseWebSocketAddress(std::string_view url) {
  return ParseAddress(url, boost::urls::scheme::ws, boost::urls::scheme::wss);
}

}  // namespace bc::net
