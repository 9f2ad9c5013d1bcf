#include "backend/core/connection/wake_signal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/manual_clock.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;

TEST(WakeSignalTest, WaitsEndedByDeadlineOrTokenLeaveNothingBehind) {
  async::ManualClock clock;
  WakeSignal signal;
  WakeSignal other;
  // An idle loop's life: a ticket per pass, each wait ended by its deadline.
  for (int pass = 0; pass < 50; ++pass) {
    auto waiting = WaitForWakeAsync({signal.Next(), other.Next()}, clock, 1s, {});
    ASSERT_FALSE(waiting.IsCompleted());
    EXPECT_EQ(signal.WaiterCount(), 1u);
    clock.Advance(1s);
    ASSERT_TRUE(waiting.IsCompleted()) << "pass " << pass;
  }
  for (int pass = 0; pass < 50; ++pass) {
    async::CancellationTokenSource ending;
    auto waiting = WaitForWakeAsync({signal.Next()}, clock, std::nullopt, {ending.Token()});
    ending.Cancel();
    ASSERT_TRUE(waiting.IsCompleted()) << "pass " << pass;
  }
  EXPECT_EQ(signal.WaiterCount(), 0u);
  EXPECT_EQ(other.WaiterCount(), 0u);
  EXPECT_EQ(clock.PendingCount(), 0u);
}

TEST(WakeSignalTest, ANotifyWakesTheWaitersOfEarlierTicketsOnly) {
  async::ManualClock clock;
  WakeSignal signal;
  WakeSignal other;

  // Notified between taking the ticket and waiting: not lost.
  const auto early = signal.Next();
  signal.Notify();
  EXPECT_TRUE(WaitForWakeAsync({other.Next(), early}, clock, std::nullopt, {}).IsCompleted());
  EXPECT_EQ(other.WaiterCount(), 0u);

  // A wait with no deadline schedules no timer and ends at the next Notify.
  auto waiting = WaitForWakeAsync({signal.Next(), other.Next()}, clock, std::nullopt, {});
  EXPECT_EQ(clock.PendingCount(), 0u);
  EXPECT_FALSE(waiting.IsCompleted());
  other.Notify();
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(signal.WaiterCount(), 0u);

  // A ticket taken after the Notify waits for the next one.
  auto later = WaitForWakeAsync({signal.Next()}, clock, 5s, {});
  clock.Advance(4s);
  EXPECT_FALSE(later.IsCompleted());
  signal.Notify();
  EXPECT_TRUE(later.IsCompleted());
  EXPECT_EQ(clock.PendingCount(), 0u);
}

}  // namespace
}  // namespace bc::backend
