/*
 * Tests a lock that gives out read and write scopes through tasks: several readers or one writer
 * at a time, admitted in order of arrival. A wait ends with a scope, which holds the lock until it
 * is disposed, or with null when its token is canceled or its time runs out. The step-by-step
 * tests compare four counters after each action, and those with time-outs use a manual clock. One
 * test lets real threads and timers race instead.
 */
#include "backend/core/common/async_reader_writer_lock.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/manual_clock.h"
#include "platform/async/real_timer_service.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;
using ScopeTask = async::Task<std::unique_ptr<AsyncReaderWriterLock::Scope>>;

// [waiting readers, waiting writers, entered readers, entered writers]
std::array<std::int32_t, 4> Counts(const AsyncReaderWriterLock& lock) {
  // The argument true selects readers and false writers.
  return {lock.WaiterCount(true), lock.WaiterCount(false), lock.EnteredCount(true), lock.EnteredCount(false)};
}

// Completion alone is not enough: a canceled or expired wait also completes successfully, but with
// null.
bool Entered(const ScopeTask& task) { return task.IsCompletedSuccessfully() && task.Result() != nullptr; }

TEST(AsyncReaderWriterLock, WaitersEnterInArrivalOrder) {
  AsyncReaderWriterLock lock;
  ScopeTask first = lock.EnterReadScopeAsync();
  ScopeTask second = lock.EnterReadScopeAsync();
  ScopeTask writer = lock.EnterWriteScopeAsync();
  ScopeTask third = lock.EnterReadScopeAsync();
  EXPECT_TRUE(Entered(first) && Entered(second));
  EXPECT_FALSE(writer.IsCompleted());
  EXPECT_FALSE(third.IsCompleted()) << "a queued writer holds back later readers";
  // One reader (third) and one writer wait, while first and second are inside.
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{1, 1, 2, 0}));

  first.Result()->Dispose();
  EXPECT_FALSE(writer.IsCompleted());
  // The writer needs the reader count to fall from 2 to 0, so the first release changes nothing
  // for it and this one lets it in.
  second.Result()->Dispose();
  EXPECT_TRUE(Entered(writer));
  EXPECT_FALSE(third.IsCompleted());
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{1, 0, 0, 1}));

  // Two readers queued behind the writer enter together on its release.
  ScopeTask fourth = lock.EnterReadScopeAsync();
  writer.Result()->Dispose();
  EXPECT_TRUE(Entered(third) && Entered(fourth));
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{0, 0, 2, 0}));
}

TEST(AsyncReaderWriterLock, CanceledOrTimedOutWaiterLeavesTheCountsAsBefore) {
  async::ManualClock clock;
  AsyncReaderWriterLock lock;
  ScopeTask reader = lock.EnterReadScopeAsync();
  async::CancellationTokenSource source;
  ScopeTask canceled = lock.EnterWriteScopeAsync(std::nullopt, source.Token(), clock);
  // Shares the token with the wait above but has a time limit too, so one Cancel must end both and
  // also remove the timer.
  ScopeTask timed = lock.EnterWriteScopeAsync(core::TimeSpan::FromMilliseconds(10), source.Token(), clock);
  ScopeTask behind = lock.EnterReadScopeAsync();
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{1, 2, 1, 0}));

  source.Cancel();
  EXPECT_TRUE(canceled.IsCompletedSuccessfully() && canceled.Result() == nullptr);
  EXPECT_TRUE(timed.IsCompletedSuccessfully() && timed.Result() == nullptr);
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{1, 0, 1, 0}));
  EXPECT_EQ(clock.PendingCount(), 0u) << "the ended wait drops its time-out";
  EXPECT_FALSE(behind.IsCompleted()) << "a withdrawal admits nobody";

  // Queues behind the waiting reader. 9 ms is too early and the tenth millisecond ends the wait,
  // so the limit itself counts as expired.
  ScopeTask expiring = lock.EnterWriteScopeAsync(core::TimeSpan::FromMilliseconds(10), {}, clock);
  clock.Advance(9ms);
  EXPECT_FALSE(expiring.IsCompleted());
  clock.Advance(1ms);
  EXPECT_TRUE(expiring.IsCompletedSuccessfully() && expiring.Result() == nullptr);

  reader.Result()->Dispose();
  EXPECT_TRUE(Entered(behind));
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{0, 0, 1, 0}));
}

TEST(AsyncReaderWriterLock, TimeoutValues) {
  async::ManualClock clock;
  AsyncReaderWriterLock lock;
  // Zero only fails, also on a free lock; -1 ms is no limit.
  EXPECT_EQ(lock.EnterWriteScopeAsync(core::TimeSpan::Zero(), {}, clock).Result(), nullptr);
  EXPECT_EQ(lock.EnterReadScopeAsync(core::TimeSpan::Zero(), {}, clock).Result(), nullptr);
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  ScopeTask held = lock.EnterWriteScopeAsync(core::TimeSpan::FromMilliseconds(-1), {}, clock);
  EXPECT_TRUE(Entered(held));
  ScopeTask unlimited = lock.EnterWriteScopeAsync(core::TimeSpan::FromMilliseconds(-1), {}, clock);
  // No timer is registered for -1 ms, just as when no time-out is passed.
  EXPECT_EQ(clock.PendingCount(), 0u);
  held.Result()->Dispose();
  EXPECT_TRUE(Entered(unlimited));

  // Called outside the try block: the error must be carried by the task and come out at Result,
  // not be thrown by the call.
  ScopeTask negative = lock.EnterReadScopeAsync(core::TimeSpan::FromMilliseconds(-2), {}, clock);
  try {
    (void)negative.Result();
    ADD_FAILURE() << "a negative time-out was taken";
  } catch (const core::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("timeout"), std::string::npos) << e.what();
  }

  async::CancellationTokenSource canceled;
  canceled.Cancel();
  // Frees the lock first, so the null below can only be due to the canceled token.
  unlimited.Result()->Dispose();
  EXPECT_EQ(lock.EnterReadScopeAsync(std::nullopt, canceled.Token()).Result(), nullptr)
      << "an already canceled token fails without entering";
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
}

// The continuation of an admitted waiter runs inline on the releasing call;
// it sees itself counted and may use the lock again without deadlocking.
async::Task<void> WriteThenRead(AsyncReaderWriterLock& lock, std::vector<std::string>& log) {
  auto writer = co_await lock.EnterWriteScopeAsync();
  log.push_back("writer entered with " + std::to_string(lock.EnteredCount(false)));
  // Runs inside the release that admitted this writer, so the lock is used again from within its
  // own Dispose.
  writer->Dispose();
  auto reader = co_await lock.EnterReadScopeAsync();
  // No Dispose here: the scope is a local and releases the read hold when the coroutine ends.
  log.push_back("reader entered with " + std::to_string(lock.EnteredCount(true)));
}

TEST(AsyncReaderWriterLock, ContinuationMayReenterTheLock) {
  AsyncReaderWriterLock lock;
  std::vector<std::string> log;
  ScopeTask holder = lock.EnterReadScopeAsync();
  async::Task<void> flow = WriteThenRead(lock, log);
  EXPECT_TRUE(log.empty());
  // This one release carries the flow through to its end: the writer enters and leaves, then the
  // reader enters and leaves.
  holder.Result()->Dispose();
  EXPECT_TRUE(flow.IsCompletedSuccessfully());
  EXPECT_EQ(log, (std::vector<std::string>{"writer entered with 1", "reader entered with 1"}));
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{0, 0, 0, 0})) << "the read scope ended with the flow";
}

// Threads race admissions against withdrawals: a canceled token and a time-out
// of one tick fire while the wait is being queued or admitted on another
// thread. Every wait ends (none is lost between queueing and registering its
// withdrawal), no holder overlaps a writer, and the lock ends empty.
TEST(AsyncReaderWriterLock, RacingThreadsNeverOverlapAWriterNorLoseAWait) {
  async::RealTimerService timers;
  AsyncReaderWriterLock lock;
  std::atomic<int> readers{0};
  std::atomic<int> writers{0};
  std::atomic<int> overlaps{0};
  std::atomic<int> entered{0};
  constexpr int kThreads = 4;
  constexpr int kRounds = 1500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        // Two rounds in three read. Adding t shifts the pattern per thread: thread 0 writes in
        // round 0, thread 1 in round 2, so kinds mix at any time.
        const bool reader = (i + t) % 3 != 0;
        async::CancellationTokenSource source;
        // Rounds 1, 5, 9 and so on get the short time-out, rounds 0, 4, 8 are canceled below, and
        // the rest have no way out but to enter.
        const std::optional<core::TimeSpan> timeout =
            i % 4 == 1 ? std::optional<core::TimeSpan>(core::TimeSpan(1)) : std::nullopt;
        ScopeTask task = reader ? lock.EnterReadScopeAsync(timeout, source.Token(), timers)
                                : lock.EnterWriteScopeAsync(timeout, source.Token(), timers);
        // Comes after the request, so the wait may already be admitted; a scope and null are both
        // correct results.
        if (i % 4 == 0) source.Cancel();
        while (!task.IsCompleted()) std::this_thread::yield();
        const auto& scope = task.Result();
        // A withdrawn wait holds nothing, so it must neither touch the counters nor release.
        if (scope == nullptr) continue;
        entered.fetch_add(1);
        // Each hold lasts a little, so that an overlap has time to show.
        const auto hold = [] {
          for (int k = 0; k < 20; ++k) std::this_thread::yield();
        };
        if (reader) {
          readers.fetch_add(1);
          hold();
          // Checked after the hold, when a wrongly admitted writer has had time to count itself.
          if (writers.load() != 0) overlaps.fetch_add(1);
          readers.fetch_sub(1);
        } else {
          // fetch_add returns the earlier value, so anything but 0 means that another writer is
          // already inside.
          if (writers.fetch_add(1) != 0) overlaps.fetch_add(1);
          hold();
          if (readers.load() != 0) overlaps.fetch_add(1);
          writers.fetch_sub(1);
        }
        // Released only after the counter went down. The other way round, the next holder could
        // enter, still see this one counted and report a false overlap.
        scope->Dispose();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(overlaps.load(), 0);
  // Guards against a run in which nobody got in and the overlap check proved nothing.
  EXPECT_GT(entered.load(), 0);
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
}

TEST(AsyncReaderWriterLock, ReleasingWithoutAHoldIsAnError) {
  AsyncReaderWriterLock lock;
  ScopeTask reader = lock.EnterReadScopeAsync();
  // Built directly as a write scope, without entering. Its Dispose must fail and leave the real
  // reader's hold counted.
  AsyncReaderWriterLock::Scope stray(lock, false);
  EXPECT_THROW(stray.Dispose(), core::InvalidOperationException);
  EXPECT_EQ(Counts(lock), (std::array<std::int32_t, 4>{0, 0, 1, 0}));
}

}  // namespace
}  // namespace bc::backend
