#include <gtest/gtest.h>

#include "battle/scene/game_scene.h"
#include "battle/scene/game_scene_builder.h"
#include "battle/scene/input_controller.h"
#include "battle/scene/tutorial_controller.h"
#include "battle/ui/ui_joystick.h"
#include "match/relay_statics.h"
#include "platform/engine/scene/game_object.h"
#include "shell/Scene/scene_changer.h"
#include "testsupport/battle_fixture.h"

namespace bc::battle {
namespace {

using GameSceneLoadTest = testsupport::BattleFixture;

// The scene changer's move into the battle builds the authored scene, whose
// controller starts the run and whose entity views show the heroes.
TEST_F(GameSceneLoadTest, TheAuthoredSceneStartsTheTutorialAndShowsTheLocalHero) {
  ASSERT_NO_FATAL_FAILURE(EnterTutorialRoom());
  RegisterGameSceneBuilder();
  auto move = shell::SceneChanger::MoveScene("GameScene", true);
  ASSERT_TRUE(StepUntilDone(move));
  ASSERT_TRUE(move.IsCompletedSuccessfully());
  ASSERT_NE(GameScene::Instance(), nullptr);
  ASSERT_TRUE(StepUntil([] { return GameScene::Instance()->PlayerEntityView() != nullptr; }, 20 * 60))
      << "the local hero never showed";
  EXPECT_TRUE(GameScene::Instance()->IsRunningTutorial);
  EXPECT_EQ(match::RelayStatics::Runner->Args().Mode, fw::GameMode::Local);
  EXPECT_TRUE(GameScene::Instance()->PlayerEntityView()->activeInHierarchy());
  // The built scene's controllers reach their panels and the joystick.
  const auto* tutorial = GameScene::Instance()->Get<TutorialController>();
  ASSERT_NE(tutorial, nullptr);
  const bool linked[] = {bool(tutorial->objDialogGroup), bool(tutorial->textDesc),        bool(tutorial->btnSkip),
                         bool(tutorial->objMoveTutorial), bool(tutorial->objAttackTutorial), bool(tutorial->objSkillTutorial)};
  for (const bool part : linked) EXPECT_TRUE(part);
  const auto* input = GameScene::Instance()->Get<InputController>();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->uiJoyStick.Get(), GameScene::Instance()->Get<UIJoyStick>());
}

}  // namespace
}  // namespace bc::battle
