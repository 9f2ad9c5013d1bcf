/*
 * Turns a timer into a task that completes when the delay passes, or is canceled by the token or
 * by the timer service dropping the callback. These outcomes meet in TimedWait::Finish, where the
 * first to set the task decides it.
 */
#include "platform/async/delay.h"

#include <mutex>

#include "platform/async/completion_guard.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace {

// One pending wait: finished by its timer, by its token or by being dropped.
struct TimedWait {
  TaskCompletionSource<> done;
  Timer timer;
  std::mutex mutex;
  CancellationTokenRegistration registration;
  bool finished = false;

  // May run more than once: after the timer fires, releasing the guard calls it again with false.
  // registration_to_drop outlives the lock because disposing it may wait for a token callback that
  // needs the same mutex.
  void Finish(bool elapsed) {
    if (elapsed) {
      done.TrySetResult();
    } else {
      timer.Cancel();
      done.TrySetCanceled();
    }
    CancellationTokenRegistration registration_to_drop;
    {
      std::lock_guard lock(mutex);
      finished = true;
      registration_to_drop = std::move(registration);
    }
  }

  // Register may finish the wait before it returns, so a registration arriving late is disposed
  // instead of stored.
  void Keep(CancellationTokenRegistration new_registration) {
    {
      std::lock_guard lock(mutex);
      if (!finished) {
        registration = std::move(new_registration);
        return;
      }
    }
    new_registration.Dispose();
  }
};

}  // namespace

void detail::ThrowIfNegativeDelay(Duration delay) {
  if (delay < Duration::zero()) {
    throw core::ArgumentOutOfRangeException("The delay must not be negative.");
  }
}

Task<void> Delay(TimerService& timers, Duration delay, CancellationToken token) {
  detail::ThrowIfNegativeDelay(delay);
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto wait = std::make_shared<TimedWait>();
  Task<void> task = wait->done.GetTask();
  auto guard = detail::MakeCompletionGuard([wait] { wait->Finish(false); });
  wait->timer = timers.Schedule(delay, [wait, guard] { wait->Finish(true); });
  // Held until `timer` is assigned, since the guard's Finish(false) uses it. If Schedule already
  // dropped the callback, this release cancels the task.
  guard.reset();
  if (token.CanBeCanceled()) {
    wait->Keep(token.Register([wait] { wait->Finish(false); }));
  }
  return task;
}

}  // namespace bc::async
