/*
 * Queues one envelope and waits for its answer or the connect timeout, whichever comes first.
 */
#include <string>

#include "backend/core/connection/connector_state.h"

#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/delay.h"
#include "platform/async/when_any.h"

namespace bc::backend {

async::Task<CallAnswer> Connector::State::CallAsync(NimWebSocketRpcRequest envelope) {
  auto self = shared_from_this();
  const auto timeout = async::FromSeconds(self->Cache().connect.timeoutSec);
  Completion completion;
  self->PushCall(PendingCall{std::move(envelope), completion});
  async::CancellationTokenSource timer_stop;
  auto answer = completion.GetTask();
  // WhenAny needs tasks of one type, so the answer is wrapped as a void task; its outcome is read
  // from the original below.
  const std::vector<async::Task<void>> either{
      [](async::Task<CallAnswer> task) -> async::Task<void> {
        try {
          co_await task;
        } catch (...) {
        }
      }(answer),
      async::Delay(self->timers, timeout, timer_stop.Token())};
  auto first = async::WhenAny(either);
  co_await first;
  timer_stop.Cancel();
  if (answer.IsCompletedSuccessfully()) co_return answer.Result();
  // The completion stays queued after a timeout, so a late answer still consumes it and later
  // answers keep their match.
  co_return CallAnswer::Local(NimbrelErrorCode::ResponseTimeout);
}

}  // namespace bc::backend
