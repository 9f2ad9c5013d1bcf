#pragma once

#include <boost/asio/io_context.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/net/websocket_types.h"

namespace bc::net {

class WebSocketSession;
namespace internal {
struct WebSocketChannelFactory;
}

// One client WebSocket over ws or wss. All I/O runs on one strand of `io`, so
// sends and closes are written one after the other in call order; one receive
// may be pending at a time. Failures raise WebSocketException and leave the
// socket Aborted; a cancelled token aborts the socket and raises
// OperationCanceledException. Methods may be called from any thread; the
// returned tasks complete on the I/O thread.
class WebSocketClient {
 public:
  explicit WebSocketClient(WebSocketOptions options = {});
  WebSocketClient(boost::asio::io_context& io, WebSocketOptions options);
  // For tests: every socket runs over the channel `factory` makes (websocket_channel.h).
  WebSocketClient(boost::asio::io_context& io, WebSocketOptions options, internal::WebSocketChannelFactory factory);
  ~WebSocketClient();
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  // Opens the socket once; wss checks the certificate chain and the host name.
  async::Task<void> ConnectAsync(std::string url, async::CancellationToken token);

  // Sends `bytes` as one whole message (the bytes are copied at the call).
  async::Task<void> SendAsync(std::span<const std::byte> bytes, WebSocketMessageType type,
                              async::CancellationToken token);

  // Reads the next part of a message into `buffer`, which must stay alive
  // until the task completes. The peer's close frame gives a Close result.
  async::Task<WebSocketReceiveResult> ReceiveAsync(std::span<std::byte> buffer, async::CancellationToken token);

  // Sends a close frame and waits for the peer's, at most the handshake time-out.
  async::Task<void> CloseAsync(std::uint16_t status, std::string description, async::CancellationToken token);

  // Ends the socket at once; pending operations fail.
  void Abort();

  WebSocketState State() const;

 private:
  std::shared_ptr<WebSocketSession> session_;
};

}  // namespace bc::net
