#pragma once

#include <boost/asio/ssl/context.hpp>

namespace bc::net {

// The client TLS settings shared by every HTTPS exchange: TLS 1.2 or newer,
// peer verification against the system's trusted certificates.
boost::asio::ssl::context& ClientTlsContext();

}  // namespace bc::net
