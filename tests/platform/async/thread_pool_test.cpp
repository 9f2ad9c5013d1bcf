/*
 * Checks that work given to a ThreadPool runs on its workers and that awaiting coroutines return
 * to the main thread. The continuation arrives as an item in the main-thread queue, so the test
 * thread has to pump that queue until the task is done. Coroutines can also move themselves
 * between the two with SwitchTo and SwitchToMainThread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/async/main_thread_context.h"
#include "platform/async/switch_to.h"
#include "platform/async/thread_pool.h"

namespace bc::async {
namespace {

using namespace std::chrono_literals;

// Bounded wait for the worker threads: drains the main thread until `task` is done.
template <typename T>
bool PumpUntilDone(const Task<T>& task) {
  MainThreadContext& main = MainThreadContext::Instance();
  // The loop is limited to 100 rounds, so a task that does not finish gives false and a failed
  // assertion instead of an endless loop. WaitForWork() comes before Drain() so that the thread
  // sleeps until something is queued and does not spin.
  for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
    main.WaitForWork(10s);
    main.Drain();
  }
  return task.IsCompleted();
}

struct ThreadsSeen {
  std::thread::id worker;
  bool pool_was_current = false;
  std::thread::id after;
};

// The work writes `seen` on the worker, and `after` is written only once the await is over, so the
// two writes do not overlap. The test reads the struct after the task is done.
Task<int> ComputeOnThePool(ThreadPool& pool, ThreadsSeen& seen) {
  int value = co_await pool.Run([&] {
    seen.worker = std::this_thread::get_id();
    seen.pool_was_current = CurrentExecutor() == &pool;
    return 6 * 7;
  });
  seen.after = std::this_thread::get_id();
  co_return value;
}

TEST(ThreadPool, RunsWorkOnAWorkerAndTheAwaiterComesBackToTheMainThread) {
  ThreadPool pool(2);
  ThreadsSeen seen;
  Task<int> task = ComputeOnThePool(pool, seen);
  ASSERT_TRUE(PumpUntilDone(task));
  EXPECT_EQ(task.Result(), 42);
  EXPECT_NE(seen.worker, std::this_thread::get_id());
  EXPECT_TRUE(seen.pool_was_current);
  EXPECT_EQ(seen.after, std::this_thread::get_id());
}

TEST(ThreadPool, AnErrorOfTheWorkFailsTheTask) {
  ThreadPool pool(1);
  Task<void> task = pool.Run([] { throw std::runtime_error("worker failed"); });
  // The pool's task finishes on the worker without queuing anything here. This coroutine awaits it
  // from the main thread, so its continuation is the item that wakes the pump. It also swallows
  // the error, which is then checked on the original task.
  ASSERT_TRUE(PumpUntilDone([](Task<void> t) -> Task<void> {
    try {
      co_await t;
    } catch (const std::runtime_error&) {
    }
  }(task)));
  EXPECT_TRUE(task.IsFaulted());
}

Task<bool> HopToThePoolAndBack(ThreadPool& pool) {
  co_await SwitchTo(pool);
  // Has to be stored before the next switch, because CurrentExecutor() answers for the place where
  // the coroutine is running at that moment.
  const bool on_worker = CurrentExecutor() == &pool;
  co_await SwitchToMainThread();
  co_return on_worker && MainThreadContext::Instance().IsMainThread();
}

TEST(ThreadPool, SwitchToMovesACoroutineBetweenExecutors) {
  ThreadPool pool(1);
  Task<bool> task = HopToThePoolAndBack(pool);
  ASSERT_TRUE(PumpUntilDone(task));
  EXPECT_TRUE(task.Result());
}

}  // namespace
}  // namespace bc::async
