#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/scene/game_scene.h"
#include "battle/scene/input_controller.h"
#include "battle/scene/tutorial_controller.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/state/battle_frame.h"
#include "sim/enemies/enemy_frame.h"
#include "tests/battle/scene/battle_stage.h"
#include "testsupport/battle_fixture.h"
#include "testsupport/touch_script.h"

namespace bc::battle {
namespace {

// The intro tutorial on the real battle, played from this device's touch
// screen: the dialogue tapped through, each of the player's turns a drag
// straight at the nearest enemy.
struct TutorialRunTest : testsupport::BattleFixture {
  TutorialController* tutorial = nullptr;
  InputController* input = nullptr;
  bool missedOnce = false;

  void BuildScene() {
    engine::Scene& active = *engine::SceneManager::GetActiveScene();
    active.CreateGameObject("Main Camera").AddComponent<engine::Camera>().orthographic = true;
    tutorial = &active.CreateGameObject("TutorialController").AddComponent<TutorialController>();
    auto& dialog = active.CreateGameObject("Dialog");
    tutorial->objDialogGroup = engine::ObjectRef<engine::GameObject>(&dialog);
    tutorial->textDesc = engine::ObjectRef<engine::TextLabel>(&dialog.AddComponent<engine::TextLabel>());
    tutorial->btnSkip = engine::ObjectRef<engine::Button>(&dialog.AddComponent<engine::Button>());
    dialog.SetActive(false);
    input = &active.CreateGameObject("InputController").AddComponent<InputController>();
    auto& scene = active.CreateGameObject("GameScene").AddComponent<testing::StagedScene>();
    scene.PlayerRef.SetValue(fw::PlayerRef::FromSlot(0));
    scene.IsRunningTutorial = true;
    for (BaseView* v : scene.Views()) v->Init();
    for (BaseView* v : scene.Views()) v->EnRollEvent();
  }

  // The player's launch when it is the player's turn to aim and no drag is on.
  bool AimIfMyTurn(testsupport::TouchScript& finger) {
    const fw::Frame* frame = LocalGame() != nullptr ? LocalGame()->PredictedFrame() : nullptr;
    if (frame == nullptr || finger.IsDown() || input->isDragging) return false;
    const auto& g = sim::BattleFrame::Of(*frame).Globals();
    if (g.TurnSection != sim::EGameTurnSection::ControlSection || g.PlayerTurn != 0 || !g.IsCanControl || g.IsTutorialControl) {
      return false;
    }
    const auto* hero = frame->TryGet<sim::CharacterModel>(g.Characters[0]);
    if (hero == nullptr || hero->MCharacterState != sim::ECharacterState::Idle) return false;
    // Straight at the nearest enemy (the lesson's own), straight up when there is none.
    auto& battle = const_cast<sim::BattleFrame&>(sim::BattleFrame::Of(*frame));  // the enemy list only reads it
    const fw::FPVector2 heroAt = battle.Get<fw::Transform2D>(g.Characters[0]).Position;
    fw::FPVector2 drag(fw::FP::_0, fw::FP(10));
    std::optional<fw::FP> nearest;
    for (const sim::EntityRef enemy : sim::EnemyFrame::GetFilterEnemy(battle)) {
      const fw::FPVector2 to = battle.Get<fw::Transform2D>(enemy).Position - heroAt;
      if (!nearest || to.Magnitude() < *nearest) {
        nearest = to.Magnitude();
        drag = to;
      }
    }
    // The first try of the attack lesson goes the other way and misses.
    if (g.TutorialStep == sim::ETutorialStep::Attack && !missedOnce) {
      missedOnce = true;
      drag = fw::FPVector2() - drag;
    }
    const fw::FPVector2 from{};
    const engine::Vector2 start = testing::ScreenPixel(from);
    const engine::Vector2 end = testing::ScreenPixel(from + drag);
    finger.Press(start).Move(end).Hold(2).Release(end).Idle(30);
    return true;
  }
};

TEST_F(TutorialRunTest, TheTutorialSendsEveryFunnelStepInOrderThenEndsThroughTheScene) {
  ASSERT_NO_FATAL_FAILURE(EnterTutorialRoom());
  ASSERT_NO_FATAL_FAILURE(StartBattle());
  BuildScene();
  ASSERT_NO_FATAL_FAILURE(AddLocalPlayer());
  testsupport::TouchScript finger(*engine_);

  int launches = 0;
  const bool ended = StepUntil(
      [&] {
        if (tutorial->objDialogGroup->activeSelf() && engine_->Time().FrameCount() % 10 == 0) tutorial->btnSkip->Click();
        if (AimIfMyTurn(finger)) ++launches;
        return !user_->endGameRequests.empty();
      },
      60 * 60 * 5);
  ASSERT_TRUE(ended) << "launches " << launches << ", funnels " << events_->funnels.size();

  std::vector<std::int32_t> ids;
  for (const auto& funnel : events_->funnels) ids.push_back(funnel.id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1000, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1120,
                                            1130}));
  EXPECT_TRUE(user_->endGameRequests[0].gameResult.isTutorial);
  // The missed attack got its hint as a toast and the lesson went on.
  ASSERT_TRUE(missedOnce);
  EXPECT_EQ(root_->toast->toast->text->text, "tutorial_main_2_rewind");
  EXPECT_GE(launches, 3);
}

}  // namespace
}  // namespace bc::battle
