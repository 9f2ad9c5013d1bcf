#include <string>

#include "backend/core/connection/connector_state.h"

namespace bc::backend {

async::Task<void> Connector::State::DispatchAsync(ResponseQueue& queue, NimWebSocketRpcResponse envelope) {
  auto self = shared_from_this();
  const auto type = envelope.type;
  if (type == NimWebSocketResponseType::Notify) {
    self->Events().RaiseNotify(envelope.responseJson.value_or(""));
    co_return;
  }
  if (type != NimWebSocketResponseType::RpcResponse && type != NimWebSocketResponseType::Pong) co_return;
  if (type == NimWebSocketResponseType::Pong) self->SetStamp(self->last_ping_receive, self->timers.Now());

  // The sender queues a completion only once its send has finished, so a
  // quick answer may come first; it waits for it, but not forever.
  const auto limit = async::FromSeconds(self->Cache().connect.timeoutSec);
  const auto deadline = self->timers.Now() + limit;
  while (true) {
    auto pushed = queue.NextPush();
    if (auto oldest = queue.TryPop()) {
      oldest->TrySetResult(type == NimWebSocketResponseType::Pong ? std::string() : envelope.responseJson.value_or(""));
      co_return;
    }
    const auto left = deadline - self->timers.Now();
    if (left <= async::Duration::zero() || self->IsCancelled(Lifetime::WebSocket) ||
        self->IsCancelled(Lifetime::ActiveClose) || self->IsCancelled(Lifetime::Release)) {
      break;
    }
    // An idle release ends the socket too: its answers will not be matched.
    auto waiting = WaitForWakeAsync(pushed, self->timers, left,
                                    {self->Token(Lifetime::WebSocket), self->Token(Lifetime::ActiveClose),
                                     self->Token(Lifetime::Release)});
    co_await waiting;
  }
  std::string line("An answer came with no call waiting for it; dropped: ");
  line += std::string(core::EnumName(type).value_or("?"));
  self->Log()->InternalWarn(line);
}

}  // namespace bc::backend
