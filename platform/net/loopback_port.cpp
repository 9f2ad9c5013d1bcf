#include "platform/net/loopback_port.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace bc::net {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Listens on 127.0.0.1:`port` with backlog 1 and returns the bound port.
// The acceptor closes when it goes out of scope, on success and on error.
std::uint16_t ListenOnce(std::uint16_t port) {
  asio::io_context io;
  tcp::acceptor acceptor(io);
  const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
  acceptor.open(endpoint.protocol());
  acceptor.bind(endpoint);
  acceptor.listen(1);
  return acceptor.local_endpoint().port();
}

}  // namespace

bool IsLoopbackPortAvailable(std::uint16_t port) {
  try {
    ListenOnce(port);
    return true;
  } catch (const boost::system::system_error&) {
    return false;
  }
}

std::uint16_t PickFreeLoopbackPort() { return ListenOnce(0); }

}  // namespace bc::net
