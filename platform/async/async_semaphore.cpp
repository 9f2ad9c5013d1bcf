/*
 * Counts permits and queues waiters in order of arrival, so a released permit goes straight to the
 * front waiter without passing through the count. A queued wait can end by grant, timeout,
 * cancellation, disposal or destruction; whichever path takes the waiter out of the queue under
 * the core mutex ends it. Timer and token callbacks hold weak references, so they do not keep the
 * semaphore alive. Waits are ended outside the core mutex, because continuations may call back in.
 */
#include "platform/async/async_semaphore.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"

namespace bc::async {

struct AsyncSemaphore::Waiter {
  TaskCompletionSource<bool> granted;
  // Guards only the registration, which WaitAsync may be storing while another thread ends the
  // wait.
  std::mutex mutex;
  CancellationTokenRegistration registration;
  Timer timer;

  // Ends the wait once it has left the queue; only one path gets there.
  void End(bool permit, bool canceled, std::exception_ptr error = nullptr) {
    timer.Cancel();
    if (error) {
      granted.TrySetException(error);
    } else if (canceled) {
      granted.TrySetCanceled();
    } else {
      granted.TrySetResult(permit);
    }
    // Declared before the lock, so it is destroyed after the mutex is released and the
    // registration's cleanup runs unlocked.
    CancellationTokenRegistration dropped;
    std::lock_guard lock(mutex);
    dropped = std::move(registration);
  }
};

// Waiters queue only while count is 0, and Release raises count only by what the queue did not
// take, so count stays 0 while anyone waits and never passes maximum.
struct AsyncSemaphore::Core {
  std::mutex mutex;
  std::size_t count;
  std::size_t maximum;
  bool disposed = false;
  std::deque<std::shared_ptr<Waiter>> waiters;

  // Called under `mutex`.
  void ThrowIfDisposed() const {
    if (disposed) throw core::ObjectDisposedException("The semaphore has been disposed.");
  }

  // Removes `waiter` from the queue when it is still there (true).
  bool Withdraw(const std::shared_ptr<Waiter>& waiter) {
    std::lock_guard lock(mutex);
    const auto it = std::find(waiters.begin(), waiters.end(), waiter);
    // Not found means another path has already taken the waiter and will end it.
    if (it == waiters.end()) return false;
    waiters.erase(it);
    return true;
  }
};

namespace {

// Ends the wait of `weak` through `core` when it is still queued there.
template <typename Core, typename Waiter>
void EndIfQueued(const std::weak_ptr<Core>& core, const std::weak_ptr<Waiter>& weak, bool canceled) {
  const auto c = core.lock();
  const auto w = weak.lock();
  if (c && w && c->Withdraw(w)) w->End(false, canceled);
}

}  // namespace

AsyncSemaphore::AsyncSemaphore(std::size_t initial_count, std::size_t maximum_count)
    : core_(std::make_shared<Core>()) {
  core_->count = initial_count;
  core_->maximum = maximum_count;
  if (maximum_count == 0 || initial_count > maximum_count) {
    throw core::ArgumentOutOfRangeException("The initial count must lie between 0 and a maximum above 0.");
  }
}

AsyncSemaphore::~AsyncSemaphore() {
  std::deque<std::shared_ptr<Waiter>> waiters;
  {
    std::lock_guard lock(core_->mutex);
    waiters.swap(core_->waiters);
  }
  // Destruction cancels the remaining waits, whereas Dispose fails them with
  // ObjectDisposedException.
  for (const auto& waiter : waiters) waiter->End(false, true);
}

std::size_t AsyncSemaphore::CurrentCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->count;
}

void AsyncSemaphore::Dispose() {
  std::deque<std::shared_ptr<Waiter>> waiters;
  {
    std::lock_guard lock(core_->mutex);
    core_->disposed = true;
    waiters.swap(core_->waiters);
  }
  const auto error = std::make_exception_ptr(core::ObjectDisposedException("The semaphore has been disposed."));
  for (const auto& waiter : waiters) waiter->End(false, false, error);
}

bool AsyncSemaphore::TryWait() {
  std::lock_guard lock(core_->mutex);
  core_->ThrowIfDisposed();
  if (core_->count == 0) return false;
  --core_->count;
  return true;
}

Task<void> AsyncSemaphore::WaitAsync(CancellationToken token) {
  Task<bool> wait = WaitAsync(-1, token);
  // Waits that are already settled skip the coroutine below.
  if (wait.IsCompletedSuccessfully()) return CompletedTask();
  if (wait.IsCompleted()) return Task<void>::FromException(wait.Error());
  // The task is passed as a parameter so that it lives in the coroutine frame; a capture would die
  // with the temporary lambda.
  return [](Task<bool> granted) -> Task<void> { co_await granted; }(std::move(wait));
}

Task<bool> AsyncSemaphore::WaitAsync(std::int64_t timeout_ms, CancellationToken token, TimerService& timers) {
  if (timeout_ms < -1) {
    throw core::ArgumentOutOfRangeException("The timeout must be -1 (no limit) or more.");
  }
  // A cancelled token wins even when a permit is free, and takes none.
  if (token.IsCancellationRequested()) return Task<bool>::FromCanceled();
  auto waiter = std::make_shared<Waiter>();
  const std::weak_ptr<Waiter> weak = waiter;
  const std::weak_ptr<Core> core = core_;
  {
    // The timer is set before a Release can see the waiter, so ending the
    // wait always finds it.
    std::lock_guard lock(core_->mutex);
    core_->ThrowIfDisposed();
    if (core_->count > 0) {
      --core_->count;
      return Task<bool>::FromResult(true);
    }
    // A timeout of 0 only tries and never queues.
    if (timeout_ms == 0) return Task<bool>::FromResult(false);
    if (timeout_ms > 0) {
      waiter->timer = timers.Schedule(std::chrono::milliseconds(timeout_ms),
                                      [core, weak] { EndIfQueued(core, weak, false); });
    }
    core_->waiters.push_back(waiter);
  }
  Task<bool> task = waiter->granted.GetTask();
  if (token.CanBeCanceled()) {
    // Registered outside the core mutex, since a callback that runs at once takes that mutex in
    // Withdraw.
    auto registration = token.Register([core, weak] { EndIfQueued(core, weak, true); });
    std::lock_guard lock(waiter->mutex);
    // The wait may have ended since it was queued. End completes the task before it takes this
    // mutex, so either the completion is seen here or End removes the stored registration.
    if (!task.IsCompleted()) waiter->registration = std::move(registration);
  }
  return task;
}

std::size_t AsyncSemaphore::Release(std::size_t count) {
  std::vector<std::shared_ptr<Waiter>> woken;
  std::size_t previous = 0;
  {
    std::lock_guard lock(core_->mutex);
    core_->ThrowIfDisposed();
    previous = core_->count;
    const std::size_t served = std::min(count, core_->waiters.size());
    // Tested before anything changes, so a throw leaves queue and count intact. With maximum 5,
    // count 0 and two waiters, Release(4) serves 2, raises count to 2 and returns 0. Comparing
    // differences avoids an overflow of count plus the rest.
    if (count - served > core_->maximum - core_->count) {
      throw core::InvalidOperationException(
          "Adding the specified count to the semaphore would cause it to exceed its maximum count.");
    }
    for (std::size_t i = 0; i < served; ++i) {
      woken.push_back(std::move(core_->waiters.front()));
      core_->waiters.pop_front();
    }
    core_->count += count - served;
  }
  for (const auto& waiter : woken) waiter->End(true, false);
  return previous;
}

}  // namespace bc::async
