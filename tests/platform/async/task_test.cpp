/*
 * Checks the life of a Task: starting, suspending, completing and handing its outcome to awaiters.
 * A TaskCompletionSource stands at the producing end and fixes the moment of completion, while
 * small coroutines at the other end turn the outcome into a value or a log entry. Awaiters resume
 * within the completing call, so results can be checked directly after it. Succeeded, faulted and
 * canceled are separate end states, and the type of an exception decides between the last two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace {

Task<int> AddOne(Task<int> input) { co_return co_await input + 1; }

// Turns the outcome of the input into one log line. Cancellation is caught ahead of the general
// handler so that it is logged as "canceled" and not as an error. Since these exceptions end here,
// the returned task succeeds whatever the outcome of the input was.
Task<void> Record(Task<int> input, std::vector<std::string>& log) {
  try {
    log.push_back("value " + std::to_string(co_await input));
  } catch (const core::OperationCanceledException&) {
    log.push_back("canceled");
  } catch (const std::exception& e) {
    log.push_back(std::string("error ") + e.what());
  }
}

// The gate puts the throw after a real suspension, so the exception leaves a resumed coroutine and
// not the first call.
Task<int> Throws(Task<void> gate, bool cancel) {
  co_await gate;
  if (cancel) throw core::OperationCanceledException("stopped by caller");
  throw std::runtime_error("boom");
}

TEST(Task, StartsHotAndCompletesSynchronouslyWhenNothingSuspends) {
  int steps = 0;
  // The coroutine reaches `steps` through the closure, so the lambda is kept in a named variable
  // that outlives the call.
  auto body = [&]() -> Task<int> {
    ++steps;
    co_return 7;
  };
  Task<int> task = body();
  // The body has already run, although nothing has awaited the task or asked for its result.
  EXPECT_EQ(steps, 1);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), 7);
}

TEST(Task, AwaitedManyTimesEveryAwaiterSeesTheValue) {
  TaskCompletionSource<int> source;
  Task<int> shared = source.GetTask();
  // Two coroutines are suspended on the same task. Completing it with 41 resumes both, and each
  // computes 41 + 1 = 42 on its own.
  Task<int> a = AddOne(shared);
  Task<int> b = AddOne(shared);
  EXPECT_FALSE(a.IsCompleted());
  EXPECT_TRUE(source.TrySetResult(41));
  EXPECT_EQ(a.Result(), 42);
  EXPECT_EQ(b.Result(), 42);
  // Awaiting a completed task does not suspend.
  EXPECT_EQ(AddOne(shared).Result(), 42);
}

TEST(Task, OutcomesReachTheAwaiter) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*complete)(const TaskCompletionSource<int>&);
    const char* expected;
    TaskStatus status;
  };
  // Each row completes a fresh source in its own way. The last row passes an
  // OperationCanceledException to TrySetException and still expects Canceled, so that route must
  // not end in Faulted.
  const Case cases[] = {
      {"value", [](const auto& s) { s.TrySetResult(3); }, "value 3", TaskStatus::Succeeded},
      {"error", [](const auto& s) { s.TrySetException(std::runtime_error("bad")); }, "error bad",
       TaskStatus::Faulted},
      {"cancel", [](const auto& s) { s.TrySetCanceled(); }, "canceled", TaskStatus::Canceled},
      {"cancel by exception",
       [](const auto& s) { s.TrySetException(core::OperationCanceledException("x")); }, "canceled",
       TaskStatus::Canceled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<void> waiter = Record(source.GetTask(), log);
    // Shows that the coroutine really suspended, so the entry checked below comes from the
    // resumption.
    EXPECT_TRUE(log.empty());
    c.complete(source);
    EXPECT_EQ(source.GetTask().Status(), c.status);
    EXPECT_EQ(log, std::vector<std::string>{c.expected});
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
  }
}

TEST(Task, CoroutineErrorsFaultAndCancellationCancelsKeepingTheMessage) {
  TaskCompletionSource<> gate;
  // Both tasks leave their body by an exception after the same gate opens; only the exception type
  // differs, and it selects Faulted or Canceled.
  Task<int> failing = Throws(gate.GetTask(), false);
  Task<int> canceled = Throws(gate.GetTask(), true);
  gate.TrySetResult();
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.Result(), std::runtime_error);
  EXPECT_TRUE(canceled.IsCanceled());
  try {
    canceled.Result();
    FAIL();
  } catch (const core::OperationCanceledException& e) {
    EXPECT_STREQ(e.what(), "stopped by caller");
  }
}

TEST(TaskCompletionSource, FirstCompletionWins) {
  TaskCompletionSource<std::string> source;
  EXPECT_TRUE(source.TrySetResult("first"));
  // Once completed, each further attempt reports false and leaves the stored outcome alone,
  // whichever kind it is.
  EXPECT_FALSE(source.TrySetResult("second"));
  EXPECT_FALSE(source.TrySetException(std::runtime_error("late")));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_EQ(source.GetTask().Result(), "first");

  TaskCompletionSource<> canceled;
  EXPECT_TRUE(canceled.TrySetCanceled());
  EXPECT_FALSE(canceled.TrySetResult());
  EXPECT_TRUE(canceled.GetTask().IsCanceled());
}

TEST(TaskCompletionSource, DroppingTheLastCopyCancelsItsTask) {
  std::vector<std::string> log;
  Task<void> waiter;
  {
    TaskCompletionSource<int> source;
    // Both handles refer to one task. When the block ends neither is left to complete it, so the
    // task is canceled, which keeps an awaiter from staying suspended for good.
    TaskCompletionSource<int> copy = source;
    waiter = Record(source.GetTask(), log);
  }
  EXPECT_EQ(log, std::vector<std::string>{"canceled"});
  EXPECT_TRUE(waiter.IsCompleted());
}

Task<int> Unbox(Task<std::unique_ptr<int>> boxed) { co_return *co_await boxed; }

TEST(Task, AValueThatCannotBeCopiedMovesToTheAwaiter) {
  TaskCompletionSource<std::unique_ptr<int>> source;
  // The unique_ptr cannot be copied, so this one awaiter takes ownership of it and reads 11
  // through it.
  Task<int> unboxed = Unbox(source.GetTask());
  source.TrySetResult(std::make_unique<int>(11));
  EXPECT_EQ(unboxed.Result(), 11);
}

TEST(Task, PendingOrEmptyResultIsAnInvalidOperation) {
  TaskCompletionSource<int> source;
  // Asking for a result too early throws instead of blocking, and a default-constructed task,
  // which has no outcome at all, is treated the same way.
  EXPECT_THROW((void)source.GetTask().Result(), core::InvalidOperationException);
  EXPECT_THROW((void)Task<int>().Result(), core::InvalidOperationException);
  source.TrySetResult(1);
}

TEST(Task, FactoriesMakeCompletedTasks) {
  EXPECT_EQ(Task<int>::FromResult(5).Result(), 5);
  EXPECT_TRUE(Task<int>::FromException(std::make_exception_ptr(std::logic_error("x"))).IsFaulted());
  EXPECT_TRUE(Task<>::FromCanceled().IsCanceled());
  EXPECT_TRUE(CompletedTask().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace bc::async
