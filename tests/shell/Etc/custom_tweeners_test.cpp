/*
 * Runs the shell's custom tweeners frame by frame and checks their end values and the actions
 * passed to Play. The tweeners share the CustomTweener base, which is why one loop can set
 * duration and ease for different kinds before they are played. Play keeps its end action in the
 * component rather than with the single tween, so overlapping plays share one. Thirty frames make
 * up the half second used throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "shell/Etc/tween_camera_ortho_size.h"
#include "shell/Etc/tween_mover.h"
#include "shell/Etc/tween_punch_position.h"
#include "shell/Etc/tween_punch_scale.h"
#include "shell/Etc/tween_target_mover.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::shell {
namespace {

using engine::GameObject;
using engine::Vector3;

using CustomTweenersTest = engine::tween::TweenFixture;

TEST_F(CustomTweenersTest, EachTweenerEndsAtItsConfiguredValueAndRunsItsEndAction) {
  GameObject& holder = scene.CreateGameObject("holder");
  holder.transform().localPosition = {1, 0, 0};
  GameObject& moved = holder.AddChild("moved");
  auto& mover = scene.CreateGameObject("mover").AddComponent<TweenMover>();
  mover.target.object = engine::ObjectRef<GameObject>(&moved);
  // With the parent at x = 1, the local position has to end at (4, 5, 0) to reach this.
  mover.to = {5, 5, 0};

  GameObject& flag = scene.CreateGameObject("flag");
  flag.transform().localPosition = {-3, 2, 7};
  auto& follower = scene.CreateGameObject("follower").AddComponent<TweenTargetMover>();
  follower.to = engine::ObjectRef<GameObject>(&flag);
  follower.z = -1;

  auto& punch = scene.CreateGameObject("punch").AddComponent<TweenPunchPosition>();
  punch.direction = {0, 0.0000001f, 0};  // too short to point anywhere
  punch.strength = 5;
  auto& throb = scene.CreateGameObject("throb").AddComponent<TweenPunchScale>();
  throb.strength = {1, 1, 0};

  std::vector<std::string> ends;
  // Copies name into the returned lambda, which runs frames later when the argument is gone; ends
  // is held by reference and must outlive the tweens.
  const auto end = [&ends](std::string name) { return [&ends, name] { ends.push_back(name); }; };
  for (CustomTweener* tweener : std::vector<CustomTweener*>{&mover, &follower, &punch, &throb}) {
    tweener->duration = 0.5;
    tweener->ease = engine::tween::Ease::Linear;
  }
  mover.Play(end("mover"));
  follower.Play(end("follower"));
  punch.Play(end("punch"));
  throb.Play(end("throb"));
  RunFrames(2);
  EXPECT_EQ(punch.gameObject().position(), (Vector3{}));  // no direction, no punch
  // A punch swings away from the start scale and comes back, so the extra size shows only on the
  // way and the scale ends at 1 again.
  EXPECT_GT(throb.gameObject().transform().localScale.x, 1.5);
  RunFrames(28);
  EXPECT_EQ(ends, (std::vector<std::string>{"mover", "follower", "punch", "throb"}));
  EXPECT_EQ(moved.position(), (Vector3{5, 5, 0}));  // world position, through the parent's offset
  EXPECT_EQ(follower.gameObject().position(), (Vector3{-3, 2, -1}));
  EXPECT_EQ(throb.gameObject().transform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(CustomTweenersTest, ASecondPlayRunsTheEndActionStoredLast) {
  auto& mover = scene.CreateGameObject("mover").AddComponent<TweenMover>();
  mover.to = {1, 0, 0};
  mover.duration = 0.5;
  std::vector<std::string> ends;
  mover.Play([&] { ends.push_back("first"); });
  RunFrames(10);
  // The first tween keeps running and ends at frame 30, this one at frame 40; both then find the
  // action stored here.
  mover.Play([&] { ends.push_back("second"); });
  RunFrames(30);
  EXPECT_EQ(ends, (std::vector<std::string>{"second", "second"}));
}

TEST_F(CustomTweenersTest, CameraSizeWithoutACameraUsesTheMainCamera) {
  auto& main_camera = scene.CreateGameObject("main").AddComponent<engine::Camera>();
  auto& sizer = scene.CreateGameObject("sizer").AddComponent<TweenCameraOrthoSize>();
  sizer.size = 3;
  sizer.duration = 0.5;
  float size_at_end = 0;
  bool started = false;
  sizer.Play([&] { size_at_end = main_camera.orthographicSize; }, [&] { started = true; });
  EXPECT_TRUE(started);
  EXPECT_EQ(sizer.target.Get(), &main_camera);
  RunFrames(30);
  EXPECT_EQ(size_at_end, 3);

  // Stops the preview so that it cannot write the size again; creating it saved the size the play
  // had reached, 3.
  sizer.GetTweenEditor()->Kill();
  main_camera.orthographicSize = 11;
  sizer.ResetTween();
  EXPECT_EQ(main_camera.orthographicSize, 3);  // the size saved by the first preview
}

}  // namespace
}  // namespace bc::shell
