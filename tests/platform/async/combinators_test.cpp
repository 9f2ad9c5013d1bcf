/*
 * Checks the helpers that build one task out of others: WhenAll, WhenAny and WithCancellation.
 * Each test holds the inputs open with TaskCompletionSource objects and completes them in a chosen
 * order, so the combined task can be inspected between steps. Completion reaches the combined task
 * within the completing call, which is why no test has to wait or drain a queue.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/when_all.h"
#include "platform/async/when_any.h"
#include "platform/async/with_cancellation.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace {

TEST(WhenAll, WaitsForEveryTaskAndKeepsTheirOrder) {
  TaskCompletionSource<int> a;
  TaskCompletionSource<int> b;
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
  // Completed in reverse: b first, then a. The result is still {1, 2}, since values are placed by
  // input position and not by time of completion.
  b.TrySetResult(2);
  EXPECT_FALSE(all.IsCompleted());
  a.TrySetResult(1);
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST(WhenAll, AFailureWinsOverCancellationAndWaitsForTheRest) {
  TaskCompletionSource<> canceled;
  TaskCompletionSource<> failed;
  TaskCompletionSource<> late;
  Task<void> all = WhenAll(std::vector<Task<void>>{canceled.GetTask(), failed.GetTask(), late.GetTask()});
  canceled.TrySetCanceled();
  // The cancellation came first, yet the failure decides the outcome. Neither is reported before
  // `late` has finished as well.
  failed.TrySetException(std::runtime_error("second failed"));
  EXPECT_FALSE(all.IsCompleted());
  late.TrySetResult();
  EXPECT_TRUE(all.IsFaulted());
  EXPECT_THROW(all.Result(), std::runtime_error);

  // With no failure among the inputs, a single cancellation cancels the whole, even though the
  // other task succeeded with 1.
  TaskCompletionSource<int> only_canceled;
  Task<std::vector<int>> some = WhenAll(std::vector<Task<int>>{Task<int>::FromResult(1), only_canceled.GetTask()});
  only_canceled.TrySetCanceled();
  EXPECT_TRUE(some.IsCanceled());
}

TEST(WhenAny, GivesTheIndexOfTheFirstToComplete) {
  TaskCompletionSource<int> a;
  TaskCompletionSource<int> b;
  Task<std::size_t> any = WhenAny(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
  EXPECT_FALSE(any.IsCompleted());
  // A failure counts as completing, so the index is 1 and the later success of a does not change
  // it.
  b.TrySetException(std::runtime_error("fails first"));
  a.TrySetResult(1);
  EXPECT_EQ(any.Result(), 1u);
  // Both inputs are already complete here, and the lower index is given.
  EXPECT_EQ(WhenAny(std::vector<Task<int>>{a.GetTask(), Task<int>::FromResult(3)}).Result(), 0u);
  EXPECT_THROW((void)WhenAny(std::vector<Task<int>>{}), core::ArgumentException);
}

TEST(WithCancellation, StopsWaitingWithoutStoppingTheTask) {
  TaskCompletionSource<int> work;
  CancellationTokenSource source;
  Task<int> waited = WithCancellation(work.GetTask(), source.Token());
  // Cancels just the wrapper. The underlying task stays open and can still be completed with 4
  // afterwards.
  source.Cancel();
  EXPECT_TRUE(waited.IsCanceled());
  EXPECT_FALSE(work.GetTask().IsCompleted());
  work.TrySetResult(4);

  CancellationTokenSource unused;
  TaskCompletionSource<int> passes;
  Task<int> followed = WithCancellation(passes.GetTask(), unused.Token());
  passes.TrySetResult(8);
  EXPECT_EQ(followed.Result(), 8);
}

}  // namespace
}  // namespace bc::async
