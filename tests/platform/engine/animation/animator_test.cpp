/*
 * Exercises the Animator on a scene object driven by a real Engine, so state time moves only
 * through engine.Step. Play picks a state per layer, the clip of the same name supplies its
 * length, and GetCurrentAnimatorStateInfo reports progress as a fraction of that length.
 * Parameters are stored beside the states, and calls that change either are written to the
 * engine's journal, which the last test compares line by line.
 */
#include "platform/engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {
namespace {

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    InstallSceneHooks(engine);
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->animationClips.push_back(std::make_shared<AnimationClip>(AnimationClip{"Open", 2.0}));
    controller->animationClips.push_back(std::make_shared<AnimationClip>(AnimationClip{"Idle", 0.5}));
    animator.runtimeAnimatorController = controller;
  }

  // Declaration order matters: the scene creates the object and the object creates the animator.
  // As members they are all built before the constructor body uses them.
  Engine engine;
  Scene& scene = SceneManager::CreateScene("S");
  GameObject& object = scene.CreateGameObject("animated");
  Animator& animator = object.AddComponent<Animator>();
};

TEST_F(AnimatorTest, StatesTakeTheirClipsLengthAndRunWithTheGameClock) {
  animator.Play("Open");
  auto info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Open"));
  EXPECT_DOUBLE_EQ(info.length, 2.0);
  EXPECT_DOUBLE_EQ(info.normalizedTime, 0);
  // Half a second at speed 1 covers 0.25 of the 2 s clip.
  engine.Step(0.5);
  animator.speed = 2;
  engine.Time().SetTimeScale(0.5);
  // 0.5 s × scale 0.5 × speed 2 plays another 0.5 s of the clip, so the fraction rises from 0.25
  // to 0.5.
  engine.Step(0.5);  // 0.25 s of game time at double speed
  info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_DOUBLE_EQ(info.normalizedTime, 0.5);
  EXPECT_DOUBLE_EQ(info.speed, 2);
  object.SetActive(false);
  engine.Step(1);
  EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5) << "inactive animators stand still";
}

TEST_F(AnimatorTest, PlayContinuesAPlayingStateUnlessGivenATime) {
  animator.Play("Open", -1, 0.25);
  // Replaying the running state without a time keeps its place at 0.25; only the explicit 0 below
  // rewinds it.
  animator.Play("Open");
  EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25);
  animator.Play("Open", 0, 0);
  EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  animator.Play("Idle", 0, 0.9);
  animator.Play("Open");
  EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0) << "another state starts at 0";
  EXPECT_EQ(animator.CurrentStateName(), "Open");
  // The list records calls, not state changes, so the replays of "Open" appear too.
  EXPECT_EQ(animator.PlayedStates(), (std::vector<std::string>{"Open", "Open", "Open", "Idle", "Open"}));
}

TEST_F(AnimatorTest, LayersAreSeparateAndStatesWithoutClipsLastOneSecond) {
  // Playing on layer 1 is enough to make two layers exist, while layer 0 stays without a state.
  animator.Play("Fade", 1);
  EXPECT_EQ(animator.layerCount(), 2);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "") << "the base layer has played nothing";
  // A layer without a state matches no name, not even the empty one it reports.
  EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName(""));
  engine.Step(0.25);
  const auto fade = animator.GetCurrentAnimatorStateInfo(1);
  EXPECT_TRUE(fade.IsName("Fade"));
  EXPECT_DOUBLE_EQ(fade.length, Animator::kLengthWithoutClip);
  EXPECT_DOUBLE_EQ(fade.normalizedTime, 0.25);
  // A layer past the end gives an empty info, but a negative one throws. Play accepts -1 as its
  // default layer, so its first refused value is -2.
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(5).name, "");
  EXPECT_THROW(animator.GetCurrentAnimatorStateInfo(-1), core::ArgumentOutOfRangeException);
  EXPECT_THROW(animator.Play("Open", -2), core::ArgumentOutOfRangeException);
}

TEST_F(AnimatorTest, ParametersAreKeptUntilChangedAndJournaledInOrder) {
  animator.SetTrigger("DoMove");
  animator.SetFloat("AnimSpeed", 1.5f);
  animator.Play("Idle");
  engine.Step(0.1);
  animator.SetBool("IsAttackIdle", true);
  animator.SetInteger("Level", 3);
  animator.ResetTrigger("DoMove");
  animator.SetTrigger("DoAttack");
  animator.Play("Open", 1, 0.25);
  engine.Step(0.1);
  engine.Step(0.1);

  EXPECT_FALSE(animator.IsTriggerSet("DoMove"));
  EXPECT_TRUE(animator.IsTriggerSet("DoAttack")) << "nothing consumes a trigger but ResetTrigger";
  EXPECT_FLOAT_EQ(animator.GetFloat("AnimSpeed"), 1.5f);
  EXPECT_TRUE(animator.GetBool("IsAttackIdle"));
  EXPECT_EQ(animator.GetInteger("Level"), 3);
  // Reading a parameter that was never set gives zero or false and does not throw.
  EXPECT_FLOAT_EQ(animator.GetFloat("Unset"), 0);
  EXPECT_FALSE(animator.GetBool("DoAttack")) << "a trigger is not a bool";
  EXPECT_EQ(animator.GetInteger("Unset"), 0);

  // Each line starts with the frame count at the time of the call: 0 before the first Step, 1
  // after it. Layer and time appear only when they were passed, floats carry four decimals, and
  // the two closing Steps add nothing.
  EXPECT_EQ(engine.GetJournal().LinesOf("animator"), (std::vector<std::string>{
                                                         "0 animator animated SetTrigger DoMove",
                                                         "0 animator animated SetFloat AnimSpeed 1.5000",
                                                         "0 animator animated Play Idle",
                                                         "1 animator animated SetBool IsAttackIdle true",
                                                         "1 animator animated SetInteger Level 3",
                                                         "1 animator animated ResetTrigger DoMove",
                                                         "1 animator animated SetTrigger DoAttack",
                                                         "1 animator animated Play Open layer=1 time=0.2500",
                                                     }));
}

}  // namespace
}  // namespace bc::engine
