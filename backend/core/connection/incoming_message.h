#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/protocol/rpc_envelopes.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/net/websocket_client.h"

namespace bc::backend {

// One whole message from the backend socket: an envelope, or the peer's close.
struct IncomingMessage {
  bool is_close = false;
  // Set unless is_close. An envelope whose "type" is missing, not an integer
  // or outside int32 carries a type that names no member, so it is ignored
  // rather than taken as an answer.
  NimWebSocketRpcResponse envelope;
  std::optional<std::uint16_t> close_status;
  std::string close_description;
};

// A frame that arrived whole but does not decipher, decompress or parse.
class UndecodableMessageException : public core::Exception {
 public:
  using core::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "UndecodableMessageException"; }
};

// Reads whole messages from one socket: parts are assembled until the end of
// the message, then deciphered (and decompressed for binary) and parsed as a
// response envelope. Owns a 4096-byte receive buffer and the assembly buffer,
// reused for every message. One receive at a time.
class MessageReader {
 public:
  MessageReader();

  // Socket failures raise net::WebSocketException (a message over the
  // socket's limit included); a cancelled token raises
  // core::OperationCanceledException; a message that does not decode raises
  // UndecodableMessageException.
  async::Task<IncomingMessage> ReceiveAsync(net::WebSocketClient& socket, async::CancellationToken token);

 private:
  std::vector<std::byte> buffer_;
  std::vector<std::byte> assembly_;
};

}  // namespace bc::backend
