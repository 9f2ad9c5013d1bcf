/*
 * Checks where and when work runs once it has been handed to the main thread. Items posted to the
 * MainThreadContext singleton run in Drain(), and a coroutine that awaited on the main thread is
 * resumed there even if another thread completes the task. The singleton is shared by the tests,
 * so each one drains what it posts. Worker threads are joined before results are read, which makes
 * those reads race-free.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/async/main_thread_context.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "tests/platform/async/error_capture.h"

namespace bc::async {
namespace {

// Both references are written after the await, so the variables behind them must stay alive until
// the returned task has completed.
Task<void> AwaitAndNoteThread(Task<int> input, std::thread::id& resumed_on, int& value) {
  value = co_await input;
  resumed_on = std::this_thread::get_id();
}

TEST(MainThreadContext, DrainsInPostingOrderAndLeavesNewWorkForTheNextDrain) {
  MainThreadContext& main = MainThreadContext::Instance();
  std::vector<int> order;
  main.Post([&] {
    order.push_back(1);
    // Posted while a drain is in progress. The running Drain() counts the 2 items it started with,
    // and this one waits for the next call, so an item that keeps reposting itself cannot hold up
    // a single drain forever.
    main.Post([&] { order.push_back(3); });
  });
  main.Post([&] { order.push_back(2); });
  EXPECT_EQ(main.Drain(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(main.Drain(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadContext, AFailingItemIsReportedAndTheRestRuns) {
  MainThreadContext& main = MainThreadContext::Instance();
  testing::ErrorCapture errors;
  bool ran = false;
  main.Post([] { throw std::runtime_error("item failed"); });
  main.Post([&] { ran = true; });
  main.Drain();
  EXPECT_TRUE(ran);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"item failed"});
}

TEST(MainThreadContext, CompletionOnTheAwaitingContextResumesInline) {
  TaskCompletionSource<int> source;
  std::thread::id resumed_on;
  int value = 0;
  // Runs on this thread up to the co_await, which ties the continuation to the main-thread
  // context.
  Task<void> waiter = AwaitAndNoteThread(source.GetTask(), resumed_on, value);
  source.TrySetResult(5);
  EXPECT_TRUE(waiter.IsCompleted());
  EXPECT_EQ(value, 5);
  EXPECT_EQ(resumed_on, std::this_thread::get_id());
  EXPECT_EQ(MainThreadContext::Instance().PendingCount(), 0u);
}

TEST(MainThreadContext, CompletionFromAnotherThreadResumesOnTheMainThread) {
  MainThreadContext& main = MainThreadContext::Instance();
  TaskCompletionSource<int> source;
  std::thread::id resumed_on;
  int value = 0;
  Task<void> waiter = AwaitAndNoteThread(source.GetTask(), resumed_on, value);

  // The source is captured by copy, so the thread holds its own handle to the same task.
  // Completing it queues the continuation instead of running it on the worker.
  std::thread worker([source] { source.TrySetResult(9); });
  worker.join();

  EXPECT_TRUE(source.GetTask().IsCompleted());
  EXPECT_FALSE(waiter.IsCompleted()) << "the continuation waits for the main thread";
  EXPECT_EQ(main.PendingCount(), 1u);
  main.Drain();
  EXPECT_TRUE(waiter.IsCompleted());
  EXPECT_EQ(value, 9);
  EXPECT_EQ(resumed_on, std::this_thread::get_id());
}

TEST(MainThreadContext, AwaiterWithoutContextResumesWhereTheTaskCompletes) {
  TaskCompletionSource<int> source;
  std::thread::id resumed_on;
  int value = 0;
  Task<void> waiter;
  // A plain std::thread has no context to return to, so the await records none. The coroutine is
  // then resumed directly on the thread that completes the source.
  std::thread starter([&] { waiter = AwaitAndNoteThread(source.GetTask(), resumed_on, value); });
  starter.join();
  std::thread completer([source] { source.TrySetResult(1); });
  // Has to be read before join(), after which get_id() no longer names the thread.
  const std::thread::id completer_id = completer.get_id();
  completer.join();
  EXPECT_TRUE(waiter.IsCompleted());
  EXPECT_EQ(resumed_on, completer_id);
}

}  // namespace
}  // namespace bc::async
