/*
 * Awaits tweens through TweenAwaiter::RunAsyncTween, whose task ends with true when the tween
 * completes. The awaiter takes over the tween's completion callback, so one set earlier is lost,
 * and a killed tween leaves the task open.
 */
#include "shell/Etc/tween_awaiter.h"

#include <gtest/gtest.h>

#include "platform/engine/tween/tweens.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::shell {
namespace {

namespace tween = engine::tween;

class TweenAwaiterTest : public tween::TweenFixture {
 protected:
  // Takes half a second from the current value to 1. Both lambdas hold a reference, so the float
  // must outlive the tween.
  std::shared_ptr<tween::Tween> Grow(float& value) {
    return tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1, 0.5);
  }
  float a = 0;
  float b = 0;
};

TEST_F(TweenAwaiterTest, CompletesWithTrueAfterReplacingTheCompletionStep) {
  auto grow = Grow(a);
  bool replaced_ran = false;
  grow->OnComplete([&] { replaced_ran = true; });
  int completions = 0;
  auto waiting = TweenAwaiter::RunAsyncTween(grow, [&] { ++completions; });
  RunFrames(29);
  EXPECT_FALSE(waiting.IsCompleted());
  RunFrames(2);
  ASSERT_TRUE(waiting.IsCompletedSuccessfully());
  EXPECT_TRUE(waiting.Result());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(replaced_ran);
}

TEST_F(TweenAwaiterTest, SequencesAwaitTooAndIgnoringTheTimeScaleRunsThemAtScaleZero) {
  auto sequence = tween::NewSequence();
  sequence->Insert(0, Grow(a)).Append(Grow(b));
  engine.Time().SetTimeScale(0);
  auto waiting = TweenAwaiter::RunAsyncTween(sequence, {}, true);
  // Two half-second tweens in a row need 60 frames; with the scale at 0 they advance only because
  // the third argument is true.
  RunFrames(62);
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
  EXPECT_EQ(b, 1);
}

TEST_F(TweenAwaiterTest, AKilledTweenLeavesTheTaskPending) {
  auto grow = Grow(a);
  bool ran = false;
  auto waiting = TweenAwaiter::RunAsyncTween(grow, [&] { ran = true; });
  RunFrames(10);
  grow->Kill();
  RunFrames(60);
  EXPECT_FALSE(waiting.IsCompleted());
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace bc::shell
