#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/timer_service.h"
#include "platform/relay/link.h"

namespace bc::relay {

// Length-prefixed frames over loopback TCP: a 4-byte big-endian length, then
// the frame; a length above kMaxFrameBytes ends the connection before any
// allocation. One I/O thread per link or listener feeds queues.

struct TcpLinkOptions {
  // Nothing received for this long ends the link with a client time-out;
  // the link sends keep-alives at a third of it. Zero: never.
  std::chrono::milliseconds SilenceTimeout{10000};
};

// Connects to host:port. A refused connection reports Closed with
// ExceptionOnConnect, a socket error Closed with Exception, the server's
// close ServerLogic, silence ClientTimeout.
std::unique_ptr<ClientLink> ConnectTcpLink(const std::string& host, std::uint16_t port, TcpLinkOptions options = {});

// Accepts connections on 127.0.0.1, port 0, and hands them to the handler.
class TcpRelayListener {
 public:
  explicit TcpRelayListener(ServerLinkHandler& handler);
  ~TcpRelayListener();
  TcpRelayListener(const TcpRelayListener&) = delete;
  TcpRelayListener& operator=(const TcpRelayListener&) = delete;
  std::uint16_t Port() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace bc::relay
