/*
 * Checks timers and the Delay() tasks built on them, on a manual clock and on the real one. With
 * ManualClock, due timers fire inside Advance(), so delays elapse without waiting and their
 * effects can be checked at once. With RealTimerService, callbacks fire on the service's own
 * thread and a coroutine that awaited on the main thread is resumed through its queue, so that
 * test waits and drains.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/delay.h"
#include "platform/async/main_thread_context.h"
#include "platform/async/manual_clock.h"
#include "platform/async/real_timer_service.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, FiresDueTimersInDueOrderAtTheirOwnTime) {
  ManualClock clock;
  const TimePoint start = clock.Now();
  std::vector<std::pair<std::string, Duration>> fired;
  auto note = [&](std::string name) {
    // The name is copied into the callback because the parameter of note() is gone when the timer
    // fires; the clock and the list are shared by reference.
    return [&, name] { fired.emplace_back(name, clock.Now() - start); };
  };
  (void)clock.Schedule(30ms, note("c"));
  (void)clock.Schedule(10ms, note("a"));
  (void)clock.Schedule(10ms, note("b"));
  (void)clock.Schedule(10ms, [&] { (void)clock.Schedule(5ms, note("nested")); });
  Timer canceled = clock.Schedule(20ms, note("canceled"));
  EXPECT_TRUE(canceled.Cancel());
  EXPECT_FALSE(canceled.Cancel());
  // One call fires all four remaining timers, each seeing its own due time and not 40 ms. a and b
  // are both due at 10 ms and keep their scheduling order. The timer scheduled from a callback at
  // 10 ms is due at 10 + 5 = 15 ms, still inside this step, so it fires before c at 30 ms.
  clock.Advance(40ms);
  const std::vector<std::pair<std::string, Duration>> expected{
      {"a", 10ms}, {"b", 10ms}, {"nested", 15ms}, {"c", 30ms}};
  EXPECT_EQ(fired, expected);
  EXPECT_EQ(clock.Now() - start, 40ms);
  EXPECT_THROW(clock.Advance(-1ms), core::ArgumentOutOfRangeException);
}

// Turns the end of a delay into one log entry. The log must outlive the returned task, which may
// write to it when the clock advances, the token is canceled or the clock is destroyed.
Task<void> WaitThenNote(TimerService& timers, Duration delay, CancellationToken token,
                        std::vector<std::string>& log) {
  try {
    co_await Delay(timers, delay, token);
    log.push_back("elapsed");
  } catch (const core::OperationCanceledException&) {
    log.push_back("canceled");
  }
}

TEST(Delay, CompletesWhenTheClockReachesIt) {
  ManualClock clock;
  std::vector<std::string> log;
  Task<void> waiting = WaitThenNote(clock, 100ms, {}, log);
  clock.Advance(99ms);
  EXPECT_TRUE(log.empty());
  clock.Advance(1ms);
  EXPECT_EQ(log, std::vector<std::string>{"elapsed"});
}

TEST(Delay, CancellationDuringTheDelayEndsItAndStopsTheTimer) {
  ManualClock clock;
  CancellationTokenSource source;
  std::vector<std::string> log;
  Task<void> waiting = WaitThenNote(clock, 5s, source.Token(), log);
  clock.Advance(1s);
  // Comes 1 s into a 5 s delay. The coroutine logs within this call and the timer leaves the
  // clock, so advancing to 11 s, well past the due time, adds no second entry.
  source.Cancel();
  EXPECT_EQ(log, std::vector<std::string>{"canceled"});
  EXPECT_EQ(clock.PendingCount(), 0u);
  clock.Advance(10s);
  EXPECT_EQ(log, std::vector<std::string>{"canceled"});
}

TEST(Delay, AnAlreadyCanceledTokenOrANegativeDelay) {
  ManualClock clock;
  CancellationTokenSource source;
  source.Cancel();
  // The token is checked before a timer is scheduled, which is why the clock has nothing pending
  // afterwards.
  EXPECT_TRUE(Delay(clock, 1s, source.Token()).IsCanceled());
  EXPECT_EQ(clock.PendingCount(), 0u);
  EXPECT_THROW((void)Delay(clock, -1ms), core::ArgumentOutOfRangeException);
}

TEST(Delay, ADelayWhoseClockGoesAwayEndsCanceled) {
  std::vector<std::string> log;
  Task<void> waiting;
  {
    // The clock is destroyed at the end of the block with the 1 s timer still pending. That ends
    // the delay as canceled, so the coroutine does not stay suspended.
    ManualClock clock;
    waiting = WaitThenNote(clock, 1s, {}, log);
  }
  EXPECT_EQ(log, std::vector<std::string>{"canceled"});
}

TEST(Delay, CancelAfterOnTheSameClockCancelsALongerDelay) {
  ManualClock clock;
  // The countdown is due at 300 ms and the delay at 1 s on the same clock. Advancing by 300 ms
  // fires the first, which cancels the token and through it the delay.
  CancellationTokenSource source(300ms, clock);
  std::vector<std::string> log;
  Task<void> waiting = WaitThenNote(clock, 1s, source.Token(), log);
  clock.Advance(300ms);
  EXPECT_EQ(log, std::vector<std::string>{"canceled"});
}

TEST(RealTimerService, FiresOnItsOwnThreadAndTheAwaiterResumesOnTheMainThread) {
  // The real clock is the subject here: a bounded wait for its thread, no sleep.
  RealTimerService timers;
  std::promise<std::thread::id> fired_on;
  (void)timers.Schedule(0ms, [&] { fired_on.set_value(std::this_thread::get_id()); });
  // The callback may already have run by now; the promise keeps the value, so taking the future
  // this late loses nothing.
  std::future<std::thread::id> fired = fired_on.get_future();
  ASSERT_EQ(fired.wait_for(10s), std::future_status::ready);
  EXPECT_NE(fired.get(), std::this_thread::get_id());

  // The timer thread is held while the coroutine starts, so it surely suspends.
  std::promise<void> release;
  // A shared_future can be copied, so the callback owns its own handle to the signal.
  std::shared_future<void> released = release.get_future().share();
  (void)timers.Schedule(0ms, [released] { released.wait_for(10s); });
  std::vector<std::string> log;
  Task<void> waiting = WaitThenNote(timers, 0ms, {}, log);
  EXPECT_FALSE(waiting.IsCompleted());
  MainThreadContext& main = MainThreadContext::Instance();
  // Frees the timer thread, which then completes the delay and queues the continuation here.
  // WaitForWork() returns as soon as it is queued, and nothing is logged until Drain() runs it.
  release.set_value();
  ASSERT_TRUE(main.WaitForWork(10s));
  EXPECT_TRUE(log.empty()) << "the continuation waits for the main thread";
  main.Drain();
  EXPECT_EQ(log, std::vector<std::string>{"elapsed"});
}

}  // namespace
}  // namespace bc::async
