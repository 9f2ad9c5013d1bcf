/*
 * Checks how SemaphoreScope takes a permit and gives it back, and which endings of a wait yield a
 * null scope and which an exception. Time comes from a manual clock where a time-out must expire,
 * so no test sleeps.
 */
#include "backend/core/common/semaphore_scope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/manual_clock.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;

TEST(SemaphoreScope, HoldsOnePermitUntilDisposed) {
  async::ManualClock clock;
  async::AsyncSemaphore semaphore(1);
  auto scope = SemaphoreScope::GetAsync(semaphore, core::TimeSpan::FromMilliseconds(10), {}, clock);
  ASSERT_TRUE(scope.IsCompletedSuccessfully() && scope.Result() != nullptr);
  EXPECT_EQ(semaphore.CurrentCount(), 0u);

  auto busy = SemaphoreScope::GetAsync(semaphore, core::TimeSpan::FromMilliseconds(10), {}, clock);
  // Nine of the ten milliseconds leave the wait pending; the tenth ends it with a null scope, not
  // an exception.
  clock.Advance(9ms);
  EXPECT_FALSE(busy.IsCompleted());
  clock.Advance(1ms);
  EXPECT_TRUE(busy.IsCompletedSuccessfully() && busy.Result() == nullptr);

  auto waiting = SemaphoreScope::GetAsync(semaphore);
  scope.Result()->Dispose();
  // The second Dispose must do nothing. The first hands the permit straight to the queued waiter,
  // so a second release would raise the count to 1.
  scope.Result()->Dispose();
  ASSERT_TRUE(waiting.IsCompletedSuccessfully() && waiting.Result() != nullptr) << "the permit passed on once";
  EXPECT_EQ(semaphore.CurrentCount(), 0u);
}

TEST(SemaphoreScope, OnlyTheCallersOwnCancellationGivesNoScope) {
  async::AsyncSemaphore semaphore(0);
  async::CancellationTokenSource source;
  auto canceled = SemaphoreScope::GetAsync(semaphore, std::nullopt, source.Token());
  source.Cancel();
  EXPECT_TRUE(canceled.IsCompletedSuccessfully() && canceled.Result() == nullptr);

  // A time-out of -1 waits without limit, so only disposing the semaphore ends this wait.
  auto disposed = SemaphoreScope::GetAsync(semaphore, -1);
  semaphore.Dispose();
  EXPECT_THROW(disposed.Result(), core::ObjectDisposedException);
  // The semaphore is already disposed here, yet the invalid time-out is what gets reported.
  EXPECT_THROW(SemaphoreScope::GetAsync(semaphore, -2).Result(), core::ArgumentOutOfRangeException);
}

TEST(SemaphoreScope, TimeSpanBeyondThirtyTwoBitMillisecondsOverflows) {
  async::AsyncSemaphore semaphore(1);
  const auto longest = core::TimeSpan::FromMilliseconds(std::numeric_limits<std::int32_t>::max());
  // The result is never read, so the exception has to come from the call itself, not from the
  // task.
  EXPECT_THROW((void)SemaphoreScope::GetAsync(semaphore, core::TimeSpan::FromMilliseconds(
                                                             std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)),
               core::OverflowException);
  // The fraction of a millisecond is dropped, so this still fits.
  EXPECT_NE(SemaphoreScope::GetAsync(semaphore, core::TimeSpan(longest.Ticks() + 9'999)).Result(), nullptr);
}

}  // namespace
}  // namespace bc::backend
