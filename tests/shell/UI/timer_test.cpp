/*
 * Tests the countdown timer by stepping an engine by hand. StartTimer returns a task that lasts as
 * long as the count, and OnChangeSec gets the seconds left after each full second. The tests cover
 * the three ways a count ends: running out, being stopped, and a callback that throws.
 */
#include "shell/UI/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/async/manual_clock.h"
#include "platform/engine/engine.h"

namespace bc::shell {
namespace {

// A headless engine on a manual clock, stepped in quarter seconds; the timer
// counts unscaled frame time, so the time scale is zero throughout.
class TimerTest : public testing::Test {
 protected:
  void SetUp() override { engine.Time().SetTimeScale(0); }
  void Run(double seconds) {
    // A quarter is exact in binary, so the steps add up without drift: 1.25 seconds is exactly
    // five steps.
    for (double t = 0; t < seconds; t += 0.25) engine.Step(0.25);
  }

  // Must be declared before the engine, which is given a pointer to it.
  async::ManualClock clock;
  engine::Engine engine{engine::Engine::Options{&clock}};
  std::vector<std::int32_t> calls;
};

TEST_F(TimerTest, CountsDownOncePerSecondAndStops) {
  Timer timer(3);
  timer.OnChangeSec = [this](std::int32_t left) { calls.push_back(left); };
  async::Task<void> task = timer.StartTimer();
  EXPECT_TRUE(timer.IsRunning());
  Run(1.25);
  EXPECT_EQ(calls, std::vector<std::int32_t>{2});
  Run(3);
  EXPECT_EQ(calls, (std::vector<std::int32_t>{2, 1, 0}));
  // Time() is the number of seconds counted so far, not what is left, so it ends at 3 when the
  // callback gets 0.
  EXPECT_EQ(timer.Time(), 3);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_FALSE(timer.IsCancelled());
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TimerTest, StopEndsTheCountWithoutFurtherCallbacks) {
  Timer timer(3);
  timer.OnChangeSec = [this](std::int32_t left) { calls.push_back(left); };
  async::Task<void> task = timer.StartTimer();
  Run(1.5);
  timer.StopTimer();
  Run(3);
  EXPECT_EQ(calls, std::vector<std::int32_t>{2});
  EXPECT_TRUE(timer.IsCancelled());
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.Time(), 1);
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TimerTest, AThrowingCallbackFailsTheTaskAndEndsTheRun) {
  Timer timer(3);
  timer.OnChangeSec = [](std::int32_t) { throw std::runtime_error("callback"); };
  async::Task<void> task = timer.StartTimer();
  // The refused second start leaves the first count running, which the frames below rely on.
  EXPECT_TRUE(timer.StartTimer().IsFaulted());  // one count at a time
  Run(1.25);
  // The callback's exception ends up in the task and does not come out of engine.Step.
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_FALSE(timer.IsRunning());
}

}  // namespace
}  // namespace bc::shell
