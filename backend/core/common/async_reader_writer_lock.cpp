/*
 * Grants shared or exclusive entry by keeping counts of holders and waiters beside a queue, all
 * under one internal mutex. Enter either counts the caller in at once or queues a Waiter whose
 * task stays open; Exit, run by a Scope's release, admits waiters from the front. A time-out or
 * cancellation withdraws its waiter instead. Whoever takes a waiter out of the queue also
 * completes it, after letting go of the internal mutex, because the continuation may call back
 * into the lock.
 */
#include "backend/core/common/async_reader_writer_lock.h"

#include <array>
#include <chrono>
#include <limits>
#include <list>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace {

constexpr std::size_t kReaderFieldIndex = 0;
constexpr std::size_t kWriterFieldIndex = 1;

constexpr std::size_t GetFieldIndex(bool isReader) { return isReader ? kReaderFieldIndex : kWriterFieldIndex; }

// Throws before changing the counter, so a refused entry leaves the count as it was.
void Increment(std::int32_t& counter) {
  if (counter == std::numeric_limits<std::int32_t>::max()) {
    throw core::OverflowException("The lock counter would overflow.");
  }
  ++counter;
}

// In Exit this is the first step, so a release without a matching hold throws before the queue is
// touched.
void Decrement(std::int32_t& counter) {
  if (counter == 0) throw core::InvalidOperationException("The lock counter is already 0.");
  --counter;
}

}  // namespace

struct AsyncReaderWriterLock::Waiter {
  explicit Waiter(bool reader) : is_reader(reader) {}

  const bool is_reader;
  async::TaskCompletionSource<bool> tcs;
  // The time-out sources and the withdrawal registration live until the
  // wait ends.
  std::mutex mutex;
  std::optional<async::CancellationTokenSource> timeout_source;
  std::optional<async::CancellationTokenSource> linked_source;
  async::CancellationTokenRegistration registration;

  // Guarded by the lock's internal mutex.
  bool queued = false;
  // List iterators stay valid while other waiters come and go, so a withdrawal can erase from the
  // middle without a search.
  std::list<std::shared_ptr<Waiter>>::iterator position;

  // Runs outside the lock's internal mutex: the continuation may run inline
  // and enter or leave the lock again.
  void Complete(bool entered) {
    // Declared outside the guarded block so that the sources and the registration are destroyed
    // only after the waiter's mutex is released, not while it is held.
    std::optional<async::CancellationTokenSource> timeout;
    std::optional<async::CancellationTokenSource> linked;
    async::CancellationTokenRegistration dropped;
    {
      std::lock_guard lock(mutex);
      timeout = std::move(timeout_source);
      linked = std::move(linked_source);
      dropped = std::move(registration);
    }
    tcs.TrySetResult(entered);
  }
};

struct AsyncReaderWriterLock::State {
  mutable std::mutex mutex;
  std::list<std::shared_ptr<Waiter>> queue;
  // Both arrays are indexed by GetFieldIndex. The waiter counts change together with the queue
  // under the mutex, so they tell how many of each kind are queued without walking it.
  std::array<std::int32_t, 2> waiter_counts{};
  std::array<std::int32_t, 2> entered_counts{};

  // For newcomers. A reader also yields to waiting writers, otherwise a steady flow of readers
  // could keep a writer out for good. With one reader inside and one writer queued, a second
  // reader gets false and queues.
  bool CanEnterImmediately(bool isReader) const {
    if (isReader) return waiter_counts[kWriterFieldIndex] == 0 && entered_counts[kWriterFieldIndex] == 0;
    return waiter_counts[0] == 0 && waiter_counts[1] == 0 && entered_counts[0] == 0 && entered_counts[1] == 0;
  }

  // For the waiter at the head of the queue. It is itself part of the waiter counts, so testing
  // them here would make a queued writer block itself; only the present holders matter.
  bool CanDequeue(bool isReader) const {
    if (isReader) return entered_counts[kWriterFieldIndex] == 0;
    return entered_counts[kReaderFieldIndex] == 0 && entered_counts[kWriterFieldIndex] == 0;
  }

  // Removes the waiter when still queued; true when this call did.
  bool Withdraw(const std::shared_ptr<Waiter>& waiter) {
    std::lock_guard lock(mutex);
    // Exit and the destructor clear this flag under the same mutex when they take a waiter out. A
    // time-out that fires late stops here, before using a position that no longer belongs to this
    // queue.
    if (!waiter->queued) return false;
    queue.erase(waiter->position);
    waiter->queued = false;
    Decrement(waiter_counts[GetFieldIndex(waiter->is_reader)]);
    return true;
  }
};

AsyncReaderWriterLock::Scope::~Scope() {
  try {
    Dispose();
  } catch (const core::Exception&) {
    // Only a misuse (a hold already released another way) gets here; a
    // destructor must not raise it.
  }
}

void AsyncReaderWriterLock::Scope::Dispose() {
  if (lock_ == nullptr) return;
  // The pointer is cleared before Exit runs, so a continuation that disposes this scope again, or
  // an error from Exit, cannot lead to a second release.
  std::exchange(lock_, nullptr)->Exit(is_reader_);
}

AsyncReaderWriterLock::AsyncReaderWriterLock() : state_(std::make_shared<State>()) {}

AsyncReaderWriterLock::~AsyncReaderWriterLock() {
  // Waits still queued end "not entered" rather than never.
  std::list<std::shared_ptr<Waiter>> queue;
  {
    std::lock_guard lock(state_->mutex);
    queue.swap(state_->queue);
    // Makes a withdrawal racing with the destructor return false, which leaves the completion to
    // the loop below.
    for (const auto& waiter : queue) waiter->queued = false;
    state_->waiter_counts = {};
  }
  for (const auto& waiter : queue) waiter->Complete(false);
}

std::int32_t AsyncReaderWriterLock::WaiterCount(bool isReader) const {
  std::lock_guard lock(state_->mutex);
  return state_->waiter_counts[GetFieldIndex(isReader)];
}

std::int32_t AsyncReaderWriterLock::EnteredCount(bool isReader) const {
  std::lock_guard lock(state_->mutex);
  return state_->entered_counts[GetFieldIndex(isReader)];
}

async::Task<std::unique_ptr<AsyncReaderWriterLock::Scope>> AsyncReaderWriterLock::EnterReadScopeAsync(
    std::optional<core::TimeSpan> timeout, async::CancellationToken cancellationToken, async::TimerService& timers) {
  async::Task<bool> entered = Enter(true, timeout, cancellationToken, timers);
  // A scope is made only after a counted entry, so its release has a hold to give back.
  if (!co_await entered) co_return nullptr;
  co_return std::make_unique<Scope>(*this, true);
}

async::Task<std::unique_ptr<AsyncReaderWriterLock::Scope>> AsyncReaderWriterLock::EnterWriteScopeAsync(
    std::optional<core::TimeSpan> timeout, async::CancellationToken cancellationToken, async::TimerService& timers) {
  async::Task<bool> entered = Enter(false, timeout, cancellationToken, timers);
  if (!co_await entered) co_return nullptr;
  co_return std::make_unique<Scope>(*this, false);
}

async::Task<bool> AsyncReaderWriterLock::Enter(bool isReader, std::optional<core::TimeSpan> timeout,
                                               const async::CancellationToken& cancellationToken,
                                               async::TimerService& timers) {
  auto waiter = std::make_shared<Waiter>(isReader);
  async::CancellationToken effective = cancellationToken;
  // A value of -1 ms skips this block, which leaves the caller's token as the only limit on the
  // wait.
  if (timeout && timeout->Ticks() != -core::TimeSpan::kTicksPerMillisecond) {
    if (timeout->Ticks() < 0) {
      throw core::ArgumentOutOfRangeException(
          "timeout: the value must be -1 millisecond (no limit), zero or positive.");
    }
    if (timeout->WholeMilliseconds() > std::numeric_limits<std::int32_t>::max()) {
      throw core::ArgumentOutOfRangeException("timeout: the value must not exceed 2147483647 milliseconds.");
    }
    // A zero time-out only tries, and trying is not offered: it never enters.
    if (timeout->Ticks() == 0) return async::Task<bool>::FromResult(false);
    // A tick is 100 ns, hence the ratio: 15,000,000 ticks become 1.5 seconds.
    const auto delay = std::chrono::duration_cast<async::Duration>(
        std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(timeout->Ticks()));
    waiter->timeout_source.emplace(delay, timers);
    effective = waiter->timeout_source->Token();
    // The wait registers with a single token, so the time-out and the caller's token are joined
    // into one that fires on whichever comes first.
    if (cancellationToken.CanBeCanceled()) {
      waiter->linked_source.emplace(async::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, effective}));
      effective = waiter->linked_source->Token();
    }
  }
  // A token cancelled beforehand means no entry even on a free lock, and the counts stay
  // untouched.
  if (effective.IsCancellationRequested()) {
    waiter->Complete(false);
    return waiter->tcs.GetTask();
  }

  async::Task<bool> task = waiter->tcs.GetTask();
  bool entered = false;
  {
    std::lock_guard lock(state_->mutex);
    const std::size_t kind = GetFieldIndex(isReader);
    // The test and the count change share one mutex hold; apart, two writers could both find the
    // lock free.
    if (state_->CanEnterImmediately(isReader)) {
      Increment(state_->entered_counts[kind]);
      entered = true;
    } else {
      Increment(state_->waiter_counts[kind]);
      waiter->position = state_->queue.insert(state_->queue.end(), waiter);
      waiter->queued = true;
    }
  }
  if (entered) {
    // Immediate entries end through Complete as well, which gives up the time-out sources created
    // above.
    waiter->Complete(true);
    return task;
  }
  if (effective.CanBeCanceled()) {
    // Registered outside the internal mutex: an already fired token runs the
    // withdrawal inline, and the withdrawal takes that mutex.
    const std::weak_ptr<State> weak_state = state_;
    // The queue keeps a waiting entry alive, so the callback needs no ownership. If either pointer
    // is gone, the wait has already ended.
    const std::weak_ptr<Waiter> weak_waiter = waiter;
    auto registration = effective.Register([weak_state, weak_waiter] {
      const auto state = weak_state.lock();
      const auto queued = weak_waiter.lock();
      if (state && queued && state->Withdraw(queued)) queued->Complete(false);
    });
    std::lock_guard lock(waiter->mutex);
    // Exit on another thread or an inline withdrawal may have ended the wait by now. The
    // registration is then not stored but dropped on return, after the guard declared below it has
    // released the mutex.
    if (!task.IsCompleted()) waiter->registration = std::move(registration);
  }
  return task;
}

void AsyncReaderWriterLock::Exit(bool isReader) {
  std::vector<std::shared_ptr<Waiter>> admitted;
  {
    std::lock_guard lock(state_->mutex);
    Decrement(state_->entered_counts[GetFieldIndex(isReader)]);
    // Admits from the front until the head does not fit. If a writer leaves with reader, reader,
    // writer, reader queued, the first two readers enter, the writer stops the loop because two
    // readers are now inside, and the last reader stays behind it.
    while (!state_->queue.empty() && state_->CanDequeue(state_->queue.front()->is_reader)) {
      auto head = std::move(state_->queue.front());
      state_->queue.pop_front();
      head->queued = false;
      const std::size_t kind = GetFieldIndex(head->is_reader);
      Decrement(state_->waiter_counts[kind]);
      Increment(state_->entered_counts[kind]);
      // Collected here and completed after the block, since a continuation that enters or leaves
      // the lock would need the mutex held here.
      admitted.push_back(std::move(head));
    }
  }
  // The counts already hold the new holders when their continuations run.
  for (const auto& waiter : admitted) waiter->Complete(true);
}

}  // namespace bc::backend
