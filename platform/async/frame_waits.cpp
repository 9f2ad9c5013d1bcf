/*
 * Builds tasks that end when a check made once per frame succeeds: elapsed frame time, the next
 * frame or a caller's condition. StartPolledWait hands a PolledWait to the FrameScheduler and ties
 * it to the token; the task ends through Poll, the token, or the guard when the scheduler drops
 * the wait. Overloads without a scheduler use the current one and throw when there is none, except
 * for a realtime delay, which goes to the timer service.
 */
#include "platform/async/frame_waits.h"

#include <atomic>
#include <mutex>

#include "platform/async/completion_guard.h"
#include "platform/async/delay.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace {

FrameScheduler& RunningScheduler() {
  FrameScheduler* frames = FrameScheduler::Current();
  if (frames == nullptr) {
    throw core::InvalidOperationException("No engine is running: frame-timed waits need one.");
  }
  return *frames;
}

// One wait polled by the frame update. `poll` says whether it is over.
class PolledWait {
 public:
  bool Poll(const FrameTick& tick, const std::function<bool(const FrameTick&)>& over) {
    // A canceled wait stays in the scheduler until its next poll, where this lets it go without
    // calling `over` again.
    if (finished_.load()) return true;
    bool done = false;
    try {
      done = over(tick);
    } catch (...) {
      source_.TrySetException(std::current_exception());
      Finish();
      return true;
    }
    if (done) {
      source_.TrySetResult();
      Finish();
    }
    return done;
  }

  void Cancel() {
    source_.TrySetCanceled();
    Finish();
  }

  Task<void> GetTask() const { return source_.GetTask(); }

  void Keep(CancellationTokenRegistration registration) {
    {
      std::lock_guard lock(mutex_);
      if (!finished_.load()) {
        registration_ = std::move(registration);
        return;
      }
    }
    registration.Dispose();
  }

 private:
  void Finish() {
    // Declared before the lock, so it is destroyed after the unlock: disposing it may wait for a
    // token callback that needs this mutex in its own Finish.
    CancellationTokenRegistration dropped;
    std::lock_guard lock(mutex_);
    finished_.store(true);
    dropped = std::move(registration_);
  }

  TaskCompletionSource<> source_;
  std::atomic<bool> finished_{false};
  std::mutex mutex_;
  CancellationTokenRegistration registration_;
};

Task<void> StartPolledWait(FrameScheduler& frames, CancellationToken token,
                           std::function<bool(const FrameTick&)> over) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto wait = std::make_shared<PolledWait>();
  Task<void> task = wait->GetTask();
  auto guard = detail::MakeCompletionGuard([wait] { wait->Cancel(); });
  frames.Add([wait, guard, over = std::move(over)](const FrameTick& tick) {
    return wait->Poll(tick, over);
  });
  // From here the scheduler's copy alone keeps the guard; if Add dropped the wait at once, this
  // cancels the task.
  guard.reset();
  if (token.CanBeCanceled()) wait->Keep(token.Register([wait] { wait->Cancel(); }));
  return task;
}

}  // namespace

Task<void> Delay(Duration delay, DelayType type, CancellationToken token) {
  if (type == DelayType::Realtime) return Delay(TimerService::Default(), delay, token);
  return Delay(RunningScheduler(), delay, type, token);
}

Task<void> Delay(FrameScheduler& frames, Duration delay, DelayType type, CancellationToken token) {
  detail::ThrowIfNegativeDelay(delay);
  if (type == DelayType::Realtime) return Delay(TimerService::Default(), delay, token);
  const bool scaled = type == DelayType::DeltaTime;
  // Counted in whole clock ticks so that the sum of frame times is exact.
  return StartPolledWait(frames, token, [elapsed = Duration::zero(), delay, scaled](
                                            const FrameTick& tick) mutable {
    // The sum lives in the closure between polls. With a delay of 1 s and frames of 0.25 s, the
    // fourth poll ends the wait; a zero delay still takes one poll.
    elapsed += FromSeconds(scaled ? tick.delta_time : tick.unscaled_delta_time);
    return elapsed >= delay;
  });
}

Task<void> NextFrame(CancellationToken token) { return NextFrame(RunningScheduler(), token); }

Task<void> NextFrame(FrameScheduler& frames, CancellationToken token) {
  return StartPolledWait(frames, token, [](const FrameTick&) { return true; });
}

Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return WaitUntil(RunningScheduler(), std::move(condition), token);
}

Task<void> WaitUntil(FrameScheduler& frames, std::function<bool()> condition,
                     CancellationToken token) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  try {
    // Checked at once on the calling thread: a condition that already holds costs no frame, and
    // one that throws gives a failed task instead of raising here.
    if (condition()) return CompletedTask();
  } catch (...) {
    return Task<void>::FromException(std::current_exception());
  }
  return StartPolledWait(frames, token,
                         [condition = std::move(condition)](const FrameTick&) { return condition(); });
}

}  // namespace bc::async
