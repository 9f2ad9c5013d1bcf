#pragma once

#include <cstdint>

#include "backend/core/connection/callback_events.h"
#include "backend/core/protocol/rpc_envelopes.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/net/websocket_client.h"

namespace bc::backend {

// The login of a reconnect, made straight on a freshly opened socket while
// the connection's loops are parked. The envelope goes out in the frame form
// `threshold` chooses; then whole messages are read until the first answer:
// Pongs are skipped, Notifies raised through `events`, other types ignored,
// and the first RpcResponse is the login's answer (envelopes carry no id,
// and the login is the only request on the fresh socket).
//
// True when that answer is an AccountResult with a "response" whose
// errorCode is 0. A refused login, an answer without a "response", the
// peer's close (answered with 1000) and an undecodable answer give false.
// Socket failures and the token (the caller links its time limit and its
// close into it) raise as the socket raises them.
async::Task<bool> LoginOnFreshSocketAsync(net::WebSocketClient& socket, NimWebSocketRpcRequest login,
                                          std::int32_t threshold, const CallbackEvents& events,
                                          async::CancellationToken token);

}  // namespace bc::backend
