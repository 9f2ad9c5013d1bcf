#include "backend/core/connection/wake_signal.h"

#include <algorithm>
#include <utility>

#include "platform/async/cancellation_token_source.h"

namespace bc::backend {

WakeTicket WakeSignal::Next() const {
  std::lock_guard lock(mutex_);
  return {this, epoch_};
}

void WakeSignal::Notify() {
  std::map<std::uint64_t, async::TaskCompletionSource<>> woken;
  {
    std::lock_guard lock(mutex_);
    ++epoch_;
    woken.swap(waiters_);
  }
  // Completed outside the lock: a woken waiter may take a new ticket at once.
  for (const auto& [id, waiter] : woken) waiter.TrySetResult();
}

std::size_t WakeSignal::WaiterCount() const {
  std::lock_guard lock(mutex_);
  return waiters_.size();
}

std::optional<std::uint64_t> WakeSignal::Attach(std::uint64_t epoch, async::TaskCompletionSource<> waiter) const {
  std::lock_guard lock(mutex_);
  if (epoch != epoch_) return std::nullopt;
  const std::uint64_t id = next_id_++;
  waiters_.emplace(id, std::move(waiter));
  return id;
}

void WakeSignal::Detach(std::uint64_t id) const {
  std::lock_guard lock(mutex_);
  waiters_.erase(id);
}

async::Task<void> WaitForWakeAsync(std::vector<WakeTicket> wakes, async::TimerService& timers,
                                   std::optional<async::Duration> deadline,
                                   std::vector<async::CancellationToken> tokens) {
  async::TaskCompletionSource<> woken;
  std::vector<std::pair<const WakeSignal*, std::uint64_t>> attached;
  bool notified = false;
  for (const WakeTicket& wake : wakes) {
    const auto id = wake.signal->Attach(wake.epoch, woken);
    if (!id) {
      notified = true;
      break;
    }
    attached.emplace_back(wake.signal, *id);
  }
  if (!notified) {
    auto linked = async::CancellationTokenSource::CreateLinkedTokenSource(tokens);
    const auto wake_up = [woken] { woken.TrySetResult(); };
    auto registration = linked.Token().Register(wake_up);
    async::Timer timer;
    if (deadline) timer = timers.Schedule(std::max(*deadline, async::Duration::zero()), wake_up);
    auto done = woken.GetTask();
    co_await done;
    timer.Cancel();
    registration.Dispose();
  }
  for (const auto& [signal, id] : attached) signal->Detach(id);
}

}  // namespace bc::backend
