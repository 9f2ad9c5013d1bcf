#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/timer_service.h"

namespace bc::backend {

class WakeSignal;

// What a waiter saw of a signal before it looked at its condition.
struct WakeTicket {
  const WakeSignal* signal = nullptr;
  std::uint64_t epoch = 0;
};

// Wakes the loops that wait for something to change (a queue push, a counter
// move) instead of polling. Take Next() before looking at the condition, then
// wait with the ticket: a Notify in between is not lost. A wait that ends by
// its deadline or a token takes its own entry away, so idle waits leave
// nothing behind.
class WakeSignal {
 public:
  WakeTicket Next() const;
  // Wakes every waiter whose ticket was taken before this call.
  void Notify();
  // Waits currently registered (to show that ended waits leave none).
  std::size_t WaiterCount() const;

 private:
  friend async::Task<void> WaitForWakeAsync(std::vector<WakeTicket> wakes, async::TimerService& timers,
                                            std::optional<async::Duration> deadline,
                                            std::vector<async::CancellationToken> tokens);
  // The waiter's id, or nothing when a Notify came after `epoch`.
  std::optional<std::uint64_t> Attach(std::uint64_t epoch, async::TaskCompletionSource<> waiter) const;
  void Detach(std::uint64_t id) const;

  mutable std::mutex mutex_;
  std::uint64_t epoch_ = 0;
  mutable std::uint64_t next_id_ = 0;
  mutable std::map<std::uint64_t, async::TaskCompletionSource<>> waiters_;
};

// Completes at the first Notify of any of `wakes` after its ticket, when
// `deadline` (if any) has passed on `timers`, or when any of `tokens` is
// cancelled; never fails. Without a deadline no timer is scheduled.
async::Task<void> WaitForWakeAsync(std::vector<WakeTicket> wakes, async::TimerService& timers,
                                   std::optional<async::Duration> deadline,
                                   std::vector<async::CancellationToken> tokens);

}  // namespace bc::backend
