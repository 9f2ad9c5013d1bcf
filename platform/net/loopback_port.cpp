#include "platform/net/loopback_port.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <system_error>

namespace bc::net {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Binds and listens with backlog 1; the acceptor closes when it goes out of
// scope, whatever happened.
boost::system::error_code ProbeListen(std::uint16_t port, std::uint16_t& bound) {
  asio::io_context io;
  tcp::acceptor acceptor(io);
  boost::system::error_code ec;
  acceptor.open(tcp::v4(), ec);
  // Connections of an earlier listener lingering in TIME_WAIT do not hold
  // the port (the listeners here reuse addresses too); a live listener does.
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(tcp::endpoint(asio::ip::address_v4::loopback(), port), ec);
  if (!ec) acceptor.listen(1, ec);
  if (!ec) bound = acceptor.local_endpoint(ec).port();
  boost::system::error_code ignored;
  acceptor.close(ignored);
  return ec;
}

}  // namespace

bool IsLoopbackPortAvailable(std::uint16_t port) {
  std::uint16_t bound = 0;
  return !ProbeListen(port, bound);
}

std::uint16_t GetFreeLoopbackPort() {
  std::uint16_t bound = 0;
  if (const auto ec = ProbeListen(0, bound)) throw std::system_error(ec, "no free loopback port");
  return bound;
}

}  // namespace bc::net
