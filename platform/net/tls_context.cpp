/*
 * Builds one client-side TLS context on the first call, thread-safely as a local static, and
 * returns that same object each time, so a change made through the reference reaches later users
 * too.
 */
#include "platform/net/tls_context.h"

namespace bc::net {

boost::asio::ssl::context& ClientTlsContext() {
  static boost::asio::ssl::context context = [] {
    boost::asio::ssl::context c(boost::asio::ssl::context::tls_client);
    c.set_options(boost::asio::ssl::context::default_workarounds | boost::asio::ssl::context::no_sslv2 |
                  boost::asio::ssl::context::no_sslv3 | boost::asio::ssl::context::no_tlsv1 |
                  boost::asio::ssl::context::no_tlsv1_1);
    c.set_default_verify_paths();
    c.set_verify_mode(boost::asio::ssl::verify_peer);
    return c;
  }();
  return context;
}

}  // namespace bc::net
