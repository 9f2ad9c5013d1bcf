/*
 * Builds small rigs from prefab JSON and drives the TweenAnimation component on them. The
 * component finds its target by a path inside its own tree, builds a paused tween on request and
 * then plays, rewinds, restarts or rebuilds it. Time passes in frames of 1/60 s from the fixture,
 * so the frame counts below are durations.
 */
#include "platform/engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/tween/object_target.h"
#include "platform/engine/ui/camera.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::engine::tween {
namespace {

class TweenAnimationTest : public TweenFixture {
 protected:
  // Has to run before Rig, whose JSON names TweenAnimation as a component type.
  TweenAnimationTest() { RegisterTweenPrefabComponents(); }

  // A rig whose animation moves its child "arm/hand" by half a second, after a delay.
  static std::shared_ptr<GameObject> Rig(const std::string& kind = "LocalMove") {
    // The kind is spliced in unchecked, so a test can pass an unknown one. A full run takes 45
    // frames: 15 for the delay of 0.25 s and 30 for the move.
    return InstantiatePrefab(core::ParseJson(R"({"name": "rig",
      "components": [{"type": "TweenAnimation", "target": "arm/hand", "kind": ")" + kind + R"(",
                      "endValue": [4, 2], "endSize": 9, "duration": 0.5, "delay": 0.25, "ease": "Linear"}],
      "children": [{"name": "arm", "children": [{"name": "hand", "position": [1, 1, 0]}]}]})"));
  }
};

TEST_F(TweenAnimationTest, TemplatesConfigureItAndCopiesAnimateTheirOwnTarget) {
  auto original = Rig();
  ASSERT_NE(original->GetComponent<TweenAnimation>()->TargetObject(), nullptr);
  GameObject& copy = Instantiate(*original);
  auto* animation = copy.GetComponent<TweenAnimation>();
  ASSERT_NE(animation, nullptr);
  // The path resolves inside the copy, so the copy never moves the original's hand.
  EXPECT_EQ(animation->TargetObject(), FindByPath(copy, "arm/hand"));
  EXPECT_EQ(animation->ease, Ease::Linear);
  // The JSON gives two numbers, and z comes out as 0.
  EXPECT_EQ(animation->endValue, (Vector3{4, 2, 0}));
  EXPECT_EQ(animation->delay, 0.25);
}

TEST_F(TweenAnimationTest, CreatesPlaysRewindsAndRegenerates) {
  auto rig = Rig();
  scene.AddRootGameObject(rig);
  auto& animation = *rig->GetComponent<TweenAnimation>();
  GameObject& hand = *FindByPath(*rig, "arm/hand");
  animation.CreateTween();
  const auto first = animation.GetTween();
  animation.CreateTween();  // one already there
  EXPECT_EQ(animation.GetTween(), first);
  RunFrames(60);
  EXPECT_EQ(hand.transform().localPosition, (Vector3{1, 1, 0}));  // built paused

  animation.Play();
  RunFrames(45);
  EXPECT_EQ(hand.transform().localPosition, (Vector3{4, 2, 0}));
  animation.Rewind();
  EXPECT_EQ(hand.transform().localPosition, (Vector3{1, 1, 0}));
  animation.Restart();
  RunFrames(15);  // still in the delay
  EXPECT_NEAR(hand.transform().localPosition.x, 1, 1e-4);

  animation.RegenerateTween();
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(animation.GetTween()->IsPlaying());
  animation.Restart();
  // 30 frames are 0.5 s, of which 0.25 s is delay, so the move is half done: 1 + (4 - 1) * 0.5 =
  // 2.5.
  RunFrames(30);
  EXPECT_NEAR(hand.transform().localPosition.x, 2.5, 1e-4);
}

TEST_F(TweenAnimationTest, BadConfigurationsAreNamed) {
  auto rig = Rig("OrthoSize");
  // The hand has no Camera yet, and an OrthoSize animation needs one on its target.
  EXPECT_THROW(rig->GetComponent<TweenAnimation>()->CreateTween(), core::InvalidOperationException);
  FindByPath(*rig, "arm/hand")->AddComponent<Camera>();
  rig->GetComponent<TweenAnimation>()->CreateTween();
  // An unknown kind already fails while the prefab is built, whereas a missing camera or target
  // path shows up at CreateTween.
  EXPECT_THROW(Rig("Spin"), core::FormatException);
  auto lost = Rig();
  lost->GetComponent<TweenAnimation>()->target.path = "arm/foot";
  EXPECT_THROW(lost->GetComponent<TweenAnimation>()->CreateTween(), core::InvalidOperationException);
}

}  // namespace
}  // namespace bc::engine::tween
