/*
 * Plays an animator state through AwaitAnimator::PlayAwait and watches when the returned task
 * ends. The fixture supplies an animator with a one-second Open clip, so normalized time equals
 * seconds, and each frame runs the task's check first and the animation step second. A task that
 * waits for the state's end therefore finishes one frame after the state reaches 1.0. The tests
 * also cover what ends a task early: no animator, a state already playing, a destroyed animator
 * and an action that throws.
 */
#include "shell/Etc/await_animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/shell/frame_fixture.h"

namespace bc::shell {
namespace {

// A power of two, so that frame sums reach the state's end exactly.
constexpr double kFrame = 0.125;

class AwaitAnimatorTest : public testing_support::FrameFixture {
 protected:
  AwaitAnimatorTest() {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->animationClips.push_back(std::make_shared<engine::AnimationClip>(engine::AnimationClip{"Open", 1.0}));
    animator_.runtimeAnimatorController = controller;
  }

  double NormalizedTime() const { return animator_.GetCurrentAnimatorStateInfo(0).normalizedTime; }

  engine::GameObject& object_ = scene_.CreateGameObject("Popup");
  engine::Animator& animator_ = object_.AddComponent<engine::Animator>();
};

TEST_F(AwaitAnimatorTest, SkippingStartsThatFarFromTheEnd) {
  struct Case {
    float start_time;
    double expected;
  };
  // With skipping on, playback starts at 1 - start_time, held between 0 and 0.95: 0.0 gives 1.0
  // and is cut to 0.95, 2.0 gives -1 and is raised to 0.
  for (const Case c : {Case{0.5f, 0.5}, Case{0.0f, 0.95}, Case{0.9f, 0.1}, Case{2.0f, 0.0}}) {
    SCOPED_TRACE(c.start_time);
    // Leaves Open between the cases, since PlayAwait finishes at once when the state is already
    // playing.
    animator_.Play("Idle", 0, 0);
    auto task = AwaitAnimator::PlayAwait(&animator_, "Open", c.start_time, {}, -1, 0, true);
    EXPECT_NEAR(NormalizedTime(), c.expected, 1e-6);
    EXPECT_FALSE(task.IsCompleted());
  }
}

TEST_F(AwaitAnimatorTest, EndsWhenTheStateHasRunItsCourseAndRunsTheActionOnceOnTheWay) {
  std::vector<double> action_times;
  auto task =
      AwaitAnimator::PlayAwait(&animator_, "Open", 0, [&] { action_times.push_back(NormalizedTime()); }, 0.2f);
  EXPECT_TRUE(animator_.GetCurrentAnimatorStateInfo(0).IsName("Open"));
  RunFrames(8, kFrame);  // the checks come before the frame's animation step: the last one saw 0.875
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(action_times, std::vector<double>{0.25}) << "once, in the first check at or past its time";
  RunFrames(1, kFrame);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(action_times.size(), 1u);
}

TEST_F(AwaitAnimatorTest, FinishesAtOnceWithoutAnimatorOrWhenTheStateAlreadyPlays) {
  EXPECT_TRUE(AwaitAnimator::PlayAwait(nullptr, "Open").IsCompletedSuccessfully());
  animator_.Play("Open", 0, 0.2);
  int actions = 0;
  auto task = AwaitAnimator::PlayAwait(&animator_, "Open", 0, [&] { ++actions; }, 0.0f);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(actions, 0);
  EXPECT_NEAR(NormalizedTime(), 0.2, 1e-9) << "nothing is played again";
}

TEST_F(AwaitAnimatorTest, ADestroyedAnimatorOrAFailingActionEndsTheTaskNormally) {
  auto destroyed = AwaitAnimator::PlayAwait(&animator_, "Open");
  engine::SceneManager::Destroy(object_);
  RunFrames(2, kFrame);
  EXPECT_TRUE(destroyed.IsCompletedSuccessfully());

  auto& other = scene_.CreateGameObject("Other").AddComponent<engine::Animator>();
  // The check in the second frame sees 0.125, past the action time 0.1, so the throw happens
  // there, long before the state's own end at 1.0.
  auto failing = AwaitAnimator::PlayAwait(&other, "Open", 0, [] { throw std::runtime_error("boom"); }, 0.1f);
  RunFrames(2, kFrame);
  EXPECT_TRUE(failing.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace bc::shell
