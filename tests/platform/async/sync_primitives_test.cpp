/*
 * Checks AsyncSemaphore, which hands out permits to queued waiters, and AsyncGate, which lets
 * every waiter through while open. Most tests are single-threaded: Release(), Cancel(), Open() and
 * ManualClock::Advance() resume the affected coroutines before returning, so the log can be
 * compared right after each call. One stress test uses real threads and timers to race disposal
 * against waits that are ending. Together they cover the ways a wait can end: a permit, a
 * time-out, a cancellation, or the end of the semaphore.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/async_gate.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/manual_clock.h"
#include "platform/async/real_timer_service.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace {

using namespace std::chrono_literals;

// Takes a permit without giving it back, so the tests decide when Release() is called. The name is
// passed by value to live in the coroutine, while the semaphore is used only to start the wait.
// The log must outlive the task.
Task<void> TakeAndNote(AsyncSemaphore& semaphore, std::string name, std::vector<std::string>& log,
                       CancellationToken token = {}) {
  try {
    co_await semaphore.WaitAsync(token);
    log.push_back(name);
  } catch (const core::OperationCanceledException&) {
    log.push_back(name + " canceled");
  }
}

TEST(AsyncSemaphore, ServesWaitersInArrivalOrder) {
  AsyncSemaphore semaphore(1);
  std::vector<std::string> log;
  auto a = TakeAndNote(semaphore, "a", log);
  auto b = TakeAndNote(semaphore, "b", log);
  auto c = TakeAndNote(semaphore, "c", log);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  EXPECT_EQ(semaphore.CurrentCount(), 0u);
  // The permit passes straight to b, which logs inside this call, so the count does not rise above
  // 0.
  EXPECT_EQ(semaphore.Release(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  // Two permits meet one remaining waiter: c takes one and 2 - 1 = 1 stays available.
  semaphore.Release(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(semaphore.CurrentCount(), 1u) << "the permit nobody waited for is kept";
}

TEST(AsyncSemaphore, TimeoutsOnTheClock) {
  ManualClock clock;
  AsyncSemaphore semaphore(1);
  EXPECT_TRUE(semaphore.WaitAsync(0, {}, clock).Result()) << "a free permit is taken at once";
  EXPECT_FALSE(semaphore.WaitAsync(0, {}, clock).Result()) << "0 only tries";
  // This waiter queues ahead of the unlimited one (-1 means no limit) and ends with false at 9 + 1
  // = 10 ms. It must leave the queue then, or the Release() below would spend its permit on it.
  Task<bool> limited = semaphore.WaitAsync(10, {}, clock);
  Task<bool> unlimited = semaphore.WaitAsync(-1, {}, clock);
  clock.Advance(9ms);
  EXPECT_FALSE(limited.IsCompleted());
  clock.Advance(1ms);
  EXPECT_FALSE(limited.Result());
  semaphore.Release();
  EXPECT_TRUE(unlimited.Result()) << "the timed-out waiter no longer takes permits";
  EXPECT_EQ(semaphore.CurrentCount(), 0u);
  EXPECT_EQ(clock.PendingCount(), 0u);
  EXPECT_THROW((void)semaphore.WaitAsync(-2, {}, clock), core::ArgumentOutOfRangeException);
}

TEST(AsyncSemaphore, CancellationWithdrawsTheWaiter) {
  AsyncSemaphore semaphore(0);
  CancellationTokenSource source;
  std::vector<std::string> log;
  auto canceled = TakeAndNote(semaphore, "first", log, source.Token());
  auto next = TakeAndNote(semaphore, "second", log);
  // The canceled coroutine resumes inside this call and is out of the queue, so the next permit
  // reaches "second" although "first" arrived earlier.
  source.Cancel();
  EXPECT_EQ(log, std::vector<std::string>{"first canceled"});
  semaphore.Release();
  EXPECT_EQ(log, (std::vector<std::string>{"first canceled", "second"}));
}

TEST(AsyncSemaphore, MaximumAndTryWait) {
  // Starts with 1 permit and a maximum of 2. TryWait() brings the count to 0, Release(2) fills it
  // to the maximum, and one more Release() throws and leaves the count at 2.
  AsyncSemaphore semaphore(1, 2);
  EXPECT_TRUE(semaphore.TryWait());
  EXPECT_FALSE(semaphore.TryWait());
  semaphore.Release(2);
  EXPECT_THROW(semaphore.Release(), core::InvalidOperationException);
  EXPECT_EQ(semaphore.CurrentCount(), 2u);
  EXPECT_THROW(AsyncSemaphore(3, 2), core::ArgumentOutOfRangeException);
}

TEST(AsyncSemaphore, WaitersOfADestroyedSemaphoreEndCanceled) {
  std::vector<std::string> log;
  // Declared outside the block, like the log, because the destructor of the semaphore ends the
  // wait and the coroutine writes its entry then.
  Task<void> waiting;
  {
    AsyncSemaphore semaphore(0);
    waiting = TakeAndNote(semaphore, "w", log);
  }
  EXPECT_EQ(log, std::vector<std::string>{"w canceled"});
}

TEST(AsyncSemaphore, DisposalFailsPendingAndLaterUses) {
  ManualClock clock;
  AsyncSemaphore semaphore(0);
  Task<bool> timed = semaphore.WaitAsync(10, {}, clock);
  Task<void> untimed = semaphore.WaitAsync();
  semaphore.Dispose();
  // Disposing twice is allowed. Unlike plain destruction, which cancels the waiters, Dispose()
  // makes pending waits fail with ObjectDisposedException.
  semaphore.Dispose();
  EXPECT_THROW(timed.Result(), core::ObjectDisposedException);
  EXPECT_THROW(untimed.Result(), core::ObjectDisposedException);
  EXPECT_EQ(clock.PendingCount(), 0u) << "the time-out of the ended wait is dropped";
  EXPECT_THROW((void)semaphore.WaitAsync(), core::ObjectDisposedException);
  EXPECT_THROW((void)semaphore.WaitAsync(0, {}, clock), core::ObjectDisposedException);
  EXPECT_THROW((void)semaphore.TryWait(), core::ObjectDisposedException);
  EXPECT_THROW(semaphore.Release(), core::ObjectDisposedException);
}

// Disposal races the time-outs and token withdrawals of waits on other
// threads: every wait still ends, with a permit, false, a cancellation or the
// disposal error, and the callbacks that fire late find nothing to touch.
TEST(AsyncSemaphore, DisposalRacingTimeOutsAndCancellationsEndsEveryWait) {
  RealTimerService timers;
  for (int round = 0; round < 40; ++round) {
    auto semaphore = std::make_unique<AsyncSemaphore>(1);
    // Counts finished waits over all three threads. The main thread disposes only after 30 of
    // them, so disposal falls among threads that are busy waiting, canceling and releasing.
    std::atomic<int> waits{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
      threads.emplace_back([&, t] {
        // The loop has no end condition of its own: a thread leaves when one of the calls below
        // throws ObjectDisposedException, which Dispose() makes certain.
        for (int i = 0;; ++i) {
          CancellationTokenSource source;
          Task<bool> wait;
          try {
            wait = semaphore->WaitAsync(1, source.Token(), timers);
          } catch (const core::ObjectDisposedException&) {
            return;
          }
          // Cancels every other round, shifted by thread: at i = 0 threads 0 and 2 cancel while
          // thread 1 leaves its wait to the permit or the 1 ms time-out. This mixes the possible
          // endings.
          if ((i + t) % 2 == 0) source.Cancel();
          while (!wait.IsCompleted()) std::this_thread::yield();
          waits.fetch_add(1);
          // A canceled or timed-out wait holds no permit, so there is nothing to release. A wait
          // that failed through disposal falls through to Result() below, which rethrows the
          // error.
          if (wait.IsCanceled() || (wait.IsCompletedSuccessfully() && !wait.Result())) continue;
          try {
            // Either call can throw: Result() if disposal ended the wait, Release() if disposal
            // came after the permit was granted.
            if (wait.Result()) semaphore->Release();
          } catch (const core::ObjectDisposedException&) {
            return;
          }
        }
      });
    }
    while (waits.load() < 30) std::this_thread::yield();
    semaphore->Dispose();
    // The threads use the semaphore by reference, so all must have ended before it is destroyed.
    for (auto& thread : threads) thread.join();
    semaphore.reset();
  }
}

TEST(AsyncGate, OpensForEveryWaiterAndStaysOpenUntilClosed) {
  AsyncGate gate;
  CancellationTokenSource source;
  Task<void> first = gate.WaitAsync();
  Task<void> second = gate.WaitAsync();
  Task<void> given_up = gate.WaitAsync(source.Token());
  // Withdraws just the third waiter; the other two stay pending until the gate opens.
  source.Cancel();
  EXPECT_TRUE(given_up.IsCanceled());
  EXPECT_FALSE(first.IsCompleted());
  gate.Open();
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_TRUE(gate.WaitAsync().IsCompletedSuccessfully());
  // Closing affects waits that start from now on. `after_close` therefore stays pending until the
  // second Open().
  gate.Close();
  Task<void> after_close = gate.WaitAsync();
  EXPECT_FALSE(after_close.IsCompleted());
  gate.Open();
  EXPECT_TRUE(after_close.IsCompletedSuccessfully());
  EXPECT_TRUE(AsyncGate(true).IsOpen());
}

}  // namespace
}  // namespace bc::async
