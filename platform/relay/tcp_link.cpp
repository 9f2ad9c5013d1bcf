/*
 * Connecting and constructing a listener both throw core::NotImplementedException before any
 * socket is opened, so a caller gets an exception here, not a link that reports Closed.
 */
#include "platform/relay/tcp_link.h"

#include "platform/core/errors.h"

namespace bc::relay {

// Placeholder until the TCP transport lands.
struct TcpRelayListener::Impl {};

std::unique_ptr<ClientLink> ConnectTcpLink(const std::string&, std::uint16_t, TcpLinkOptions) {
  throw core::NotImplementedException("TCP link");
}

TcpRelayListener::TcpRelayListener(ServerLinkHandler&) { throw core::NotImplementedException("TCP listener"); }
TcpRelayListener::~TcpRelayListener() = default;
std::uint16_t TcpRelayListener::Port() const { return 0; }

}  // namespace bc::relay
