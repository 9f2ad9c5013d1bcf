#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/timer_service.h"

namespace bc::backend {

// Wakes the loops that wait for something to change (a queue push, a counter
// move) instead of polling. Take Next() before looking at the condition, then
// await it: a Notify in between is not lost.
class WakeSignal {
 public:
  // Completes at the first Notify after this call.
  async::Task<void> Next() const;
  void Notify();

 private:
  mutable std::mutex mutex_;
  async::TaskCompletionSource<> next_;
};

// Completes when `wake` completes, when `deadline` (if any) has passed on
// `timers`, or when any of `tokens` is cancelled; never fails.
async::Task<void> WaitForWakeAsync(async::Task<void> wake, async::TimerService& timers,
                                   std::optional<async::Duration> deadline,
                                   std::vector<async::CancellationToken> tokens);

}  // namespace bc::backend
