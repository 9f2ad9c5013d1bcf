#include "backend/core/connection/reconnect_login.h"

#include <span>
#include <string>
#include <utility>

#include "backend/core/connection/incoming_message.h"
#include "backend/core/connection/login_envelope.h"
#include "backend/core/crypto/frame_messages.h"
#include "backend/core/protocol/record_json.h"

namespace bc::backend {

namespace {

// Read as every login answer is: one without a "response" object is a refusal.
bool IsAcceptedLogin(const std::optional<std::string>& response_json) {
  return response_json && ReadLoginAnswer(*response_json, {}).response.IsSuccess();
}

net::WebSocketMessageType MessageTypeOf(FrameKind kind) {
  return kind == FrameKind::Text ? net::WebSocketMessageType::Text : net::WebSocketMessageType::Binary;
}

}  // namespace

async::Task<bool> LoginOnFreshSocketAsync(net::WebSocketClient& socket, NimWebSocketRpcRequest login,
                                          std::int32_t threshold, const CallbackEvents& events,
                                          async::CancellationToken token) {
  // Copied before the first suspension: callers may pass a temporary.
  const CallbackEvents raise = events;
  const OutgoingFrame frame = co_await EncodeFrameAsync(ToJsonText(login), threshold);
  const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(frame.content.data()),
                                         frame.content.size());
  co_await socket.SendAsync(bytes, MessageTypeOf(frame.kind), token);

  MessageReader reader;
  for (;;) {
    IncomingMessage message;
    try {
      message = co_await reader.ReceiveAsync(socket, token);
    } catch (const UndecodableMessageException&) {
      co_return false;
    }
    if (message.is_close) break;
    switch (message.envelope.type) {
      case NimWebSocketResponseType::RpcResponse:
        co_return IsAcceptedLogin(message.envelope.responseJson);
      case NimWebSocketResponseType::Notify:
        raise.RaiseNotify(message.envelope.responseJson.value_or(""));
        break;
      case NimWebSocketResponseType::Pong:
        break;
    }
  }
  // The peer closed before answering: answer its close; the attempt has failed
  // whether or not that close goes out.
  try {
    co_await socket.CloseAsync(1000, std::string(), token);
  } catch (const std::exception&) {
  }
  co_return false;
}

}  // namespace bc::backend
