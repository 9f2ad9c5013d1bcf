#pragma once

#include <cstddef>
#include <memory>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"

namespace bc::async {

// A counting semaphore whose waits suspend instead of blocking. Waiters are
// served in arrival order; Release hands a permit straight to the oldest one.
class AsyncSemaphore {
 public:
  static constexpr std::size_t kNoMaximum = static_cast<std::size_t>(-1);

  // A count above the maximum is an argument error.
  explicit AsyncSemaphore(std::size_t initial_count, std::size_t maximum_count = kNoMaximum);
  ~AsyncSemaphore();  // pending waits end canceled
  AsyncSemaphore(const AsyncSemaphore&) = delete;
  AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

  std::size_t CurrentCount() const;

  // Takes a permit; canceled by `token` while waiting. Once disposed, waits,
  // TryWait and Release raise ObjectDisposedException.
  Task<void> WaitAsync(CancellationToken token = {});

  // Takes a permit within `timeout_ms` of real time on `timers` (-1: no limit,
  // 0: only when one is free now); false when the limit passed first. Below
  // -1 is an argument error.
  Task<bool> WaitAsync(std::int64_t timeout_ms, CancellationToken token = {},
                       TimerService& timers = TimerService::Default());

  // True when a permit was free and is taken now.
  bool TryWait();

  // Returns `count` permits. Exceeding the maximum raises
  // InvalidOperationException and changes nothing. Returns the previous count.
  std::size_t Release(std::size_t count = 1);

  // Ends the pending waits with ObjectDisposedException and refuses every
  // later wait and release. Idempotent.
  void Dispose();

 private:
  struct Waiter;
  struct Core;

  // Shared with the timers and token callbacks of waits, which may outlive it.
  std::shared_ptr<Core> core_;
};

}  // namespace bc::async
