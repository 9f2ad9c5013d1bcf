#include "backend/core/connection/wake_signal.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/delay.h"
#include "platform/async/when_any.h"

namespace bc::backend {

async::Task<void> WakeSignal::Next() const {
  std::lock_guard lock(mutex_);
  return next_.GetTask();
}

void WakeSignal::Notify() {
  async::TaskCompletionSource<> fired;
  {
    std::lock_guard lock(mutex_);
    fired = std::exchange(next_, async::TaskCompletionSource<>());
  }
  fired.TrySetResult();
}

async::Task<void> WaitForWakeAsync(async::Task<void> wake, async::TimerService& timers,
                                   std::optional<async::Duration> deadline,
                                   std::vector<async::CancellationToken> tokens) {
  if (wake.IsCompleted()) co_return;
  auto linked = async::CancellationTokenSource::CreateLinkedTokenSource(tokens);
  if (linked.IsCancellationRequested()) co_return;
  // Without a deadline the wait still ends when a token fires; the long limit
  // only keeps the timer finite.
  const auto limit = std::max(deadline.value_or(std::chrono::hours(1)), async::Duration::zero());
  const std::vector<async::Task<void>> either{wake, async::Delay(timers, limit, linked.Token())};
  auto first = async::WhenAny(either);
  co_await first;
  // Drops the pending timer of the delay when the wake came first.
  linked.Cancel();
}

}  // namespace bc::backend
