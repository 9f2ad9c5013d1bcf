#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ssl/context.hpp>

#include "platform/core/errors.h"

namespace bc::net {

// A failure of the socket itself: connect, handshake, send, receive or close.
// Cancellation is reported as core::OperationCanceledException instead.
class WebSocketException : public core::Exception {
 public:
  using core::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "WebSocketException"; }
};

enum class WebSocketMessageType { Text, Binary, Close };

enum class WebSocketState {
  None,           // not connected yet
  Connecting,
  Open,
  CloseSent,      // our close frame is out, the peer's not yet in
  CloseReceived,  // the peer's close frame is in
  Closed,         // both close frames exchanged
  Aborted,        // failed, cancelled or aborted; no further I/O
};

// Largest message a receive assembles; a longer one fails the receive.
inline constexpr std::size_t kMaxWebSocketMessage = 16u * 1024u * 1024u;

struct WebSocketOptions {
  // Trusted certificates for wss; null uses the system store.
  std::shared_ptr<boost::asio::ssl::context> tls;
  // Bounds the opening handshake after the TCP connect and the close handshake.
  std::chrono::milliseconds handshake_timeout{std::chrono::seconds(10)};
  std::size_t max_message = kMaxWebSocketMessage;
};

// What one receive put into the caller's buffer. A Close result carries the
// peer's status (none when its frame had no code) and description.
struct WebSocketReceiveResult {
  std::size_t count = 0;
  WebSocketMessageType type = WebSocketMessageType::Binary;
  bool end_of_message = false;
  std::optional<std::uint16_t> close_status;
  std::string close_description;
};

}  // namespace bc::net
