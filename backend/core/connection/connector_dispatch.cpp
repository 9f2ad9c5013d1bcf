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

  // Completions are queued before their sends, so an answer that finds
  // none belongs to no call: matching it to a later one would shift every
  // answer after it.
  if (auto oldest = queue.TryPop()) {
    CallAnswer answer;
    if (type == NimWebSocketResponseType::RpcResponse) answer.text = envelope.responseJson.value_or("");
    oldest->TrySetResult(std::move(answer));
    co_return;
  }
  std::string line("An answer came with no call waiting for it; dropped: ");
  line += std::string(core::EnumName(type).value_or("?"));
  self->Log()->InternalWarn(line);
}

}  // namespace bc::backend
