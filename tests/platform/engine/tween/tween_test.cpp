/*
 * Drives tweens frame by frame on a manual clock and checks the values they write, their state and
 * their completion callbacks. Most tests build a Probe, whose linear tween makes the expected
 * value easy to compute from the frame count: 60 frames are one second. Others animate scene
 * objects through the shortcuts or combine tweens in a sequence. The fixture supplies the engine
 * that tweens need, and the last test goes without it to show the refusal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/tween/tween_runner.h"
#include "platform/engine/tween/tweens.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::engine::tween {
namespace {

using TweenTest = TweenFixture;

// A float tween from 0 to 10 over one second, counting its completions.
struct Probe {
  float value = 0;
  int completions = 0;
  std::shared_ptr<Tween> tween;

  // The callbacks keep this Probe's address, so a Probe must stay where it was built for as long
  // as its tween can run.
  explicit Probe(double duration = 1, float end = 10) {
    tween = To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    // With linear easing the default Probe gains 10 per second of its body, so 30 frames add 5.
    tween->SetEase(Ease::Linear).OnComplete([this] { ++completions; });
  }
};

TEST_F(TweenTest, RunsOverItsDurationAfterItsDelayAndCompletesOnce) {
  Probe probe;
  probe.tween->SetDelay(0.5);
  // These 30 frames use up the delay of 0.5 s, the next 30 reach the middle of the body and the
  // last 30 finish it.
  RunFrames(30);
  EXPECT_NEAR(probe.value, 0, 1e-4);
  RunFrames(30);
  EXPECT_NEAR(probe.value, 5, 1e-4);
  EXPECT_TRUE(probe.tween->IsPlaying());
  RunFrames(30);
  // Compared exactly: the last step has to land on the end value, with no rounding left over from
  // adding up frames.
  EXPECT_EQ(probe.value, 10);
  EXPECT_TRUE(probe.tween->IsComplete());
  EXPECT_FALSE(probe.tween->IsPlaying());
  RunFrames(10);
  EXPECT_EQ(probe.completions, 1);
  EXPECT_EQ(TweenRunner::Current()->PlayingCount(), 0u);  // a finished tween is no longer moved
}

TEST_F(TweenTest, IntegersRoundAndVectorsMoveEveryAxis) {
  int count = 0;
  To<int>([&] { return count; }, [&](int v) { count = v; }, 3, 1)->SetEase(Ease::Linear);
  Vector3 point{1, 1, 1};
  To<Vector3>([&] { return point; }, [&](Vector3 v) { point = v; }, Vector3{3, -1, 5}, 1)->SetEase(Ease::Linear);
  // 12 frames are 0.2 s, so the unrounded count is 3 * 0.2 = 0.6.
  RunFrames(12);
  EXPECT_EQ(count, 1);  // 0.6 rounds to the nearest
  // At 30 frames each axis is halfway: 1 to 3 gives 2, 1 to -1 gives 0 and 1 to 5 gives 3.
  RunFrames(18);
  EXPECT_NEAR(point.x, 2, 1e-4);
  EXPECT_NEAR(point.y, 0, 1e-4);
  EXPECT_NEAR(point.z, 3, 1e-4);
}

TEST_F(TweenTest, TheTimeScaleMovesOnlyTweensOnScaledTime) {
  Probe scaled;
  Probe unscaled;
  // Passing true takes this tween off scaled time, so it runs on while the time scale is 0.
  unscaled.tween->SetUpdate(true);
  engine.Time().SetTimeScale(0);
  RunFrames(60);
  EXPECT_EQ(scaled.value, 0);
  EXPECT_EQ(unscaled.value, 10);
  EXPECT_EQ(unscaled.completions, 1);
  engine.Time().SetTimeScale(2);
  // At scale 2, 30 frames count as a full second, which is the whole tween.
  RunFrames(30);
  EXPECT_EQ(scaled.value, 10);
}

TEST_F(TweenTest, KilledOrPausedTweensHoldTheirValueAndAKilledOneNeverCompletes) {
  Probe killed;
  Probe paused;
  RunFrames(30);
  killed.tween->Kill();
  paused.tween->Pause();
  RunFrames(60);
  EXPECT_NEAR(killed.value, 5, 1e-4);
  EXPECT_NEAR(paused.value, 5, 1e-4);
  // Neither call revives a killed tween, and neither throws.
  killed.tween->Play();
  killed.tween->Restart();
  paused.tween->Play();
  // The paused tween goes on from 5 with half a second left, so 60 frames are more than enough.
  RunFrames(60);
  EXPECT_EQ(killed.completions, 0);
  EXPECT_FALSE(killed.tween->IsActive());
  EXPECT_EQ(paused.completions, 1);
}

TEST_F(TweenTest, RewindPutsTheStartBackAndRestartReplaysFromIt) {
  Probe probe;
  // Set after the tween was built, yet this is the value Rewind restores, so the start is not
  // fixed at construction.
  probe.value = 2;
  probe.tween->SetDelay(0.5);
  // 30 frames of delay and 60 of body.
  RunFrames(90);
  ASSERT_EQ(probe.value, 10);
  probe.tween->Rewind(true);
  EXPECT_EQ(probe.value, 2);
  EXPECT_FALSE(probe.tween->IsComplete());
  EXPECT_FALSE(probe.tween->IsPlaying());
  RunFrames(10);
  EXPECT_EQ(probe.value, 2);

  probe.tween->Restart(true);  // the delay is waited again
  RunFrames(30);
  EXPECT_NEAR(probe.value, 2, 1e-4);
  // Half of the way from 2 to 10 is 2 + 8 * 0.5 = 6.
  RunFrames(30);
  EXPECT_NEAR(probe.value, 6, 1e-4);

  probe.tween->Restart(false);  // straight into the body
  RunFrames(30);
  EXPECT_NEAR(probe.value, 6, 1e-4);
  RunFrames(30);
  // The first run and the last one completed; the run in between was restarted at its midpoint.
  EXPECT_EQ(probe.completions, 2);
}

TEST_F(TweenTest, OnCompleteReplacesTheEarlierActionEvenFromInsideIt) {
  Probe probe(0.5);
  std::vector<std::string> log;
  probe.tween->OnComplete([&] {
    log.push_back("first");
    // Replaces the action that is running right now. The next line still uses this closure's
    // captures, so the tween has to keep the old action alive until it returns. Two runs of 0.5 s
    // then fit into the 60 frames.
    probe.tween->OnComplete([&] { log.push_back("second"); });
    probe.tween->Restart();
  });
  RunFrames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenWithoutTouchingIt) {
  GameObject& object = scene.CreateGameObject("box");
  auto tween = ScaleTo(object, Vector3{2, 2, 2}, 1);
  bool completed = false;
  tween->OnComplete([&] { completed = true; });
  RunFrames(30);
  const Vector3 reached = object.transform().localScale;
  // Holds the object's memory past its destruction, so that its scale can still be read below.
  const auto keep_memory = object.shared_from_this();
  SceneManager::DestroyImmediate(object);
  RunFrames(60);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(object.transform().localScale, reached);
}

TEST_F(TweenTest, ShortcutsMoveScaleAndResizeTheirTargets) {
  GameObject& parent = scene.CreateGameObject("parent");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localRotation = Quaternion::Euler(0, 0, 90);
  parent.transform().localScale = {2, 2, 1};
  GameObject& child = parent.AddChild("child");
  GameObject& camera_object = scene.CreateGameObject("camera");
  Camera& camera = camera_object.AddComponent<Camera>();

  // Undoing the parent's transform gives the local goal: (4, 6) less the offset (10, 0) is (-6,
  // 6), turned back by 90 degrees (6, 6), halved by the scale (3, 3).
  MoveTo(child, Vector3{4, 6, 1}, 0.5);
  ScaleTo(parent, Vector3{2, 2, 3}, 0.5);  // z only, so the child's world position is unaffected in x and y
  LocalMoveTo(camera_object, Vector3{0, 0, -10}, 0.5);
  OrthoSizeTo(camera, 8, 0.5);
  RunFrames(30);
  // The world target is met through the parent's offset, turn and scale.
  EXPECT_NEAR(child.position().x, 4, 1e-4);
  EXPECT_NEAR(child.position().y, 6, 1e-4);
  EXPECT_EQ(parent.transform().localScale, (Vector3{2, 2, 3}));
  EXPECT_EQ(camera_object.transform().localPosition, (Vector3{0, 0, -10}));
  EXPECT_EQ(camera.orthographicSize, 8);
}

TEST_F(TweenTest, PunchesSwingOutAndComeBackToTheStart) {
  GameObject& object = scene.CreateGameObject("punched");
  object.transform().localPosition = {1, 1, 0};
  auto elastic = PunchPosition(object, Vector3{0, 4, 0}, 1, 4, 1);
  elastic->SetEase(Ease::Linear);
  GameObject& stiff = scene.CreateGameObject("stiff");
  PunchScale(stiff, Vector3{1, 1, 0}, 1, 4, 0)->SetEase(Ease::Linear);
  GameObject& snapped = scene.CreateGameObject("snapped");
  // The final true keeps positions on whole numbers, though a punch of 3.3 would pass through
  // fractions.
  PunchPosition(snapped, Vector3{3.3f, 0, 0}, 1, 3, 1, true);

  float highest = 1, lowest = 1, stiff_lowest = 1;
  // Stops one frame short of the full second, so the return to the start is checked on its own
  // after the loop.
  for (int frame = 0; frame < 59; ++frame) {
    RunFrames(1);
    highest = std::max(highest, object.transform().localPosition.y);
    lowest = std::min(lowest, object.transform().localPosition.y);
    stiff_lowest = std::min(stiff_lowest, stiff.transform().localScale.x);
    const float x = snapped.transform().localPosition.x;
    EXPECT_EQ(x, std::round(x));
    EXPECT_EQ(object.transform().localPosition.x, 1);  // only along the punch
  }
  EXPECT_GT(highest, 3.5);  // near the full punch early on
  EXPECT_LT(lowest, 0);     // full elasticity swings back past the start
  EXPECT_EQ(stiff_lowest, 1);
  RunFrames(1);
  EXPECT_TRUE(elastic->IsComplete());
  EXPECT_EQ(object.transform().localPosition, (Vector3{1, 1, 0}));
  EXPECT_EQ(stiff.transform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, SequencesRunTheirItemsOnOneTimeline) {
  Probe first(0.5);
  Probe second(0.5);
  Probe alongside(1);
  auto sequence = NewSequence();
  // The order matters: Append starts the second tween where the timeline ends so far, at 0.5 s.
  // The long one goes in last, beside both, and the total stays at 1 s.
  sequence->Insert(0, first.tween).Append(second.tween).Insert(0, alongside.tween);
  int completions = 0;
  sequence->OnComplete([&] { ++completions; });
  EXPECT_EQ(sequence->Duration(), 1);
  RunFrames(30);
  EXPECT_EQ(first.value, 10);
  EXPECT_EQ(second.value, 0);
  EXPECT_NEAR(alongside.value, 5, 1e-4);
  second.tween->Pause();  // an item moves with its sequence, not on its own
  RunFrames(30);
  EXPECT_EQ(second.value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(first.completions + second.completions + alongside.completions, 3);

  sequence->Rewind(true);
  EXPECT_EQ(first.value, 0);
  EXPECT_EQ(second.value, 0);
  sequence->Restart();
  // 15 frames are 0.25 s, half of the first item, so it stands at 5 when the kill stops the
  // sequence and its items.
  RunFrames(15);
  sequence->Kill();
  RunFrames(60);
  EXPECT_FALSE(first.tween->IsActive());
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(first.value, 5, 1e-4);
}

TEST_F(TweenTest, BadArgumentsAreRefused) {
  Probe begun;
  // One frame is enough to make the first tween count as begun, which bars it from a sequence. The
  // second is created afterwards and has not moved.
  RunFrames(1);
  Probe fresh;
  auto sequence = NewSequence();
  EXPECT_THROW(sequence->Insert(0, begun.tween), core::ArgumentException);
  EXPECT_THROW(sequence->Insert(-1, fresh.tween), core::ArgumentOutOfRangeException);
  EXPECT_THROW(sequence->Insert(0, nullptr), core::ArgumentNullException);
  EXPECT_THROW(fresh.tween->SetDelay(NAN), core::ArgumentOutOfRangeException);
  EXPECT_THROW(Probe(-1), core::ArgumentOutOfRangeException);
  EXPECT_THROW(To<float>({}, [](float) {}, 1, 1), core::ArgumentNullException);
  // Accepted, so the refused insert at -1 left the tween free. Once it belongs to a sequence,
  // another one may not take it.
  sequence->Insert(0, fresh.tween);
  EXPECT_THROW(NewSequence()->Insert(0, fresh.tween), core::ArgumentException);
}

// Uses plain TEST rather than the fixture, so no Engine exists when To is called.
TEST(TweenWithoutEngineTest, NeedsARunningEngine) {
  float value = 0;
  EXPECT_THROW(To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1), core::InvalidOperationException);
}

}  // namespace
}  // namespace bc::engine::tween
