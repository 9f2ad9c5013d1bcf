/*
 * Drives a CameraMoveContainer built from a JSON template and checks how requested moves pass from
 * waitQueue to playing. Play looks a move up by the name of a child object and queues it; a frame
 * then starts one queued move, which becomes the current movement and stays in playing until its
 * tween ends. Moves on different targets overlap, while a new move on a busy target stops the
 * older one. Thirty frames cover a move's half second, and one more is needed to take it from the
 * queue.
 */
#include "shell/Etc/camera_move_container.h"

#include <gtest/gtest.h>

#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/tween/object_target.h"
#include "shell/Etc/etc_prefab_components.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::shell {
namespace {

using engine::GameObject;
using engine::Vector3;

// A camera rig from a template: moves "Left" and "Right" animate the camera,
// "Zoom" another object; each takes half a second.
class CameraMoveContainerTest : public engine::tween::TweenFixture {
 protected:
  CameraMoveContainerTest() {
    // Must come before the template is built, because InstantiatePrefab finds component types by
    // their registered names.
    RegisterEtcPrefabComponents();
    auto rig = engine::InstantiatePrefab(core::ParseJson(R"({"name": "rig",
      "children": [
        {"name": "eye", "position": [0, 0, -10]},
        {"name": "lens"},
        {"name": "moves", "components": [{"type": "CameraMoveContainer"}], "children": [
          {"name": "Left", "components": [{"type": "TweenAnimation", "target": "/eye", "kind": "Move",
                                            "endValue": [-4, 0, -10], "duration": 0.5, "ease": "Linear"}]},
          {"name": "Right", "components": [{"type": "TweenAnimation", "target": "/eye", "kind": "Move",
                                             "endValue": [4, 0, -10], "duration": 0.5, "ease": "Linear"}]},
          {"name": "Zoom", "components": [{"type": "TweenAnimation", "target": "/lens", "kind": "Scale",
                                            "endValue": [2, 2, 1], "duration": 0.5, "ease": "Linear"}]},
          {"name": "Left"}]}]})"));
    eye = engine::tween::FindByPath(*rig, "eye");
    lens = engine::tween::FindByPath(*rig, "lens");
    GameObject& moves = *engine::tween::FindByPath(*rig, "moves");
    // The scene has to hold the tree from here on: rig is a local pointer, and eye, lens and
    // container are plain pointers into it.
    scene.AddRootGameObject(rig);
    container = moves.GetComponent<CameraMoveContainer>();
  }

  static GameObject& FindByPath(GameObject& from, const char* path) { return *engine::tween::FindByPath(from, path); }
  std::string Current() const { return container->movement ? container->movement->name() : ""; }

  GameObject* eye = nullptr;
  GameObject* lens = nullptr;
  CameraMoveContainer* container = nullptr;
};

TEST_F(CameraMoveContainerTest, QueuedMovesStartOnePerFrameInOrder) {
  container->Play("Left", false);
  container->Play("Zoom", false);
  container->Play("Nowhere", false);
  // Nowhere matches no child and is dropped without an error, leaving two.
  EXPECT_EQ(container->waitQueue.size(), 2u);
  RunFrames(1);
  EXPECT_EQ(Current(), "Left");
  EXPECT_EQ(lens->transform().localScale, (Vector3{1, 1, 1}));
  RunFrames(1);
  EXPECT_EQ(Current(), "Zoom");
  EXPECT_EQ(container->playing.size(), 2u);
  RunFrames(30);
  EXPECT_TRUE(container->playing.empty());
  EXPECT_EQ(eye->position(), (Vector3{-4, 0, -10}));
  EXPECT_EQ(lens->transform().localScale, (Vector3{2, 2, 1}));
}

TEST_F(CameraMoveContainerTest, ARunningMoveIsNeitherRestartedNorQueuedAgain) {
  container->Play("Left", false);
  RunFrames(16);
  // One frame starts the move and fifteen run it, so x is near -2 on its way to -4; a restart
  // would bring it back towards 0 and fail the check below.
  const float halfway = eye->position().x;
  container->Play("Left", false);
  EXPECT_TRUE(container->waitQueue.empty());
  RunFrames(1);
  EXPECT_LT(eye->position().x, halfway);  // it went on
}

TEST_F(CameraMoveContainerTest, AMoveOnTheSameTargetStopsTheRunningOne) {
  container->Play("Left", false);
  container->Play("Zoom", false);
  RunFrames(10);
  const auto left = container->GetTweensByName("Left");
  ASSERT_TRUE(left.has_value());
  container->Play("Right", false);
  // No frame has run since Play, so the older tween is stopped inside Play and not when Right
  // leaves the queue.
  EXPECT_FALSE(left->front()->GetTween()->IsPlaying());
  ASSERT_EQ(container->playing.size(), 1u);
  EXPECT_EQ(container->playing.front()->Movement.Get(), &FindByPath(container->gameObject(), "Zoom"));
  RunFrames(31);
  EXPECT_EQ(eye->position(), (Vector3{4, 0, -10}));
  EXPECT_FALSE(container->GetTweensByName("Nowhere").has_value());
}

TEST_F(CameraMoveContainerTest, ARewindMoveLeavesItsTargetWhereItWas) {
  container->Play("Left", true);
  RunFrames(16);
  EXPECT_LT(eye->position().x, -1);
  RunFrames(16);
  // The half second is over: without the rewind flag x would be -4 here, as in the first test.
  EXPECT_EQ(eye->position(), (Vector3{0, 0, -10}));
  EXPECT_TRUE(container->playing.empty());
  container->Play("Left", true);  // done, so it plays again
  RunFrames(2);
  EXPECT_LT(eye->position().x, 0);
}

TEST_F(CameraMoveContainerTest, CreatingTheCurrentMovesTweensPlaysThoseWithout) {
  EXPECT_TRUE(container->GetTweensAndCreateTween().empty());
  container->Play("Zoom", false);
  RunFrames(31);
  // Zoom has finished yet is still the current movement, so its animation is returned.
  auto animations = container->GetTweensAndCreateTween();
  ASSERT_EQ(animations.size(), 1u);
  EXPECT_TRUE(animations.front()->GetTween()->IsComplete());  // it had one: left alone
}

}  // namespace
}  // namespace bc::shell
