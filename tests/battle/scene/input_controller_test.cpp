/*
 * Drives an input controller with scripted touches and checks which drags become launch commands
 * in a running battle. The stage's script carries both directions: tests write the turn state and
 * walls into it, and launches the run receives collect there until a test takes them. A change or
 * touch shows only after frames are stepped, so tests step, act, step again and then look. The
 * local player's slot sits on the scene, apart from the script's turn player, which lets a test
 * make the two differ.
 */
#include "battle/scene/input_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/game_scene.h"
#include "platform/async/forget.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "tests/battle/scene/battle_stage.h"
#include "testsupport/touch_script.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;

using testing::ReceivedLaunch;
using testing::ScreenPixel;

// One wall across x = 4 (3.75 to 4.25). Player 0's hero stands at (-1, 0)
// and player 1's at (1, 0), each weapon reaching 1 to 4: a drag of 5 to
// the right stops player 0's hero short of the wall and player 1's in it.
struct InputControllerTest : ::testing::Test {
  testing::BattleStage stage;
  testsupport::TouchScript finger{stage.engine};
  InputController* input = nullptr;
  GameScene* scene = nullptr;

  InputControllerTest() {
    engine::Scene& active = *engine::SceneManager::GetActiveScene();
    auto& camera = active.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
    camera.orthographic = true;  // 10 world units over the screen's 1920 pixels, the origin at its centre
    input = &active.CreateGameObject("InputController").AddComponent<InputController>();
    scene = &active.CreateGameObject("GameScene").AddComponent<testing::StagedScene>();
    scene->PlayerRef.SetValue(fw::PlayerRef::FromSlot(0));
    input->Init();
    input->EnRollEvent();
    stage.script.walls = {{FP(4), FP::_0}};
    // An ASSERT cannot be used in a constructor, so a start that fails is recorded here and the
    // test body still runs.
    EXPECT_TRUE(stage.Start());
    stage.Frames(2);
  }

  // A drag between two world points over three frames, then two frames for the run to take a command.
  void DragAndRelease(float fromX, float fromY, float toX, float toY) {
    finger.Press(ScreenPixel(fromX, fromY)).Move(ScreenPixel((fromX + toX) / 2, (fromY + toY) / 2)).Release(ScreenPixel(toX, toY));
    stage.Frames(5);
  }
  // Empties the script's list as it returns it, so a later call counts only launches received
  // since this one.
  std::vector<ReceivedLaunch> TakeLaunches() { return std::exchange(stage.script.launches, {}); }
};

// Compares raw fixed-point values and allows two raw units, since the points come from screen
// positions and may round on the way.
void ExpectNear(FPVector2 actual, double x, double y, const std::string& what) {
  EXPECT_LE(std::llabs(actual.X.Raw() - sim::testing::Fp(x).Raw()), 2) << what << " x " << actual.X.ToString();
  EXPECT_LE(std::llabs(actual.Y.Raw() - sim::testing::Fp(y).Raw()), 2) << what << " y " << actual.Y.ToString();
}

bool IsZero(const engine::Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

TEST_F(InputControllerTest, AReleaseLaunchesOnlyInTheLocalPlayersControlSectionPastTheMinimumAndClearOfWalls) {
  // Any leaves the drag points unchecked, Kept expects the last drag's viewport points to remain,
  // and Zero expects both to be cleared.
  enum class Points { Any, Kept, Zero };
  struct Case {
    const char* name;
    int localSlot;
    std::int32_t playerTurn;
    sim::EGameTurnSection section;
    float toX;  // every drag starts at (-2.5, 0)
    bool launches;
    Points points;
  };
  const Case cases[] = {
      {"partner's turn", 0, 1, sim::EGameTurnSection::ControlSection, 2.5f, false, Points::Any},
      {"battle section", 0, 0, sim::EGameTurnSection::BattleSection, 2.5f, false, Points::Any},
      {"too short", 0, 0, sim::EGameTurnSection::ControlSection, -2.1f, false, Points::Kept},
      {"long, wall beyond the maximum", 0, 0, sim::EGameTurnSection::ControlSection, 2.5f, true, Points::Kept},
      {"wall in the capped path", 1, 1, sim::EGameTurnSection::ControlSection, 2.5f, false, Points::Zero},
  };
  for (const Case& c : cases) {
    scene->PlayerRef.SetValue(fw::PlayerRef::FromSlot(c.localSlot));
    stage.script.turn.PlayerTurn = c.playerTurn;
    stage.script.turn.TurnSection = c.section;
    // These frames let the run take up the new turn before the finger goes down; otherwise the
    // drag could begin under the previous case's turn.
    stage.Frames(2);
    // With a minimum reach of 1, the drag to -2.1 covers only 0.4 and is too short, while the drag
    // to 2.5 covers 5 and is capped at 4.
    DragAndRelease(-2.5f, 0, c.toX, 0);

    const std::vector<ReceivedLaunch> launches = TakeLaunches();
    ASSERT_EQ(launches.size(), c.launches ? 1u : 0u) << c.name;
    if (c.launches) {
      // The raw ends, not the path capped for the wall test.
      ExpectNear(launches[0].start, -2.5, 0, c.name);
      ExpectNear(launches[0].current, 2.5, 0, c.name);
      EXPECT_EQ(launches[0].player, fw::PlayerRef::FromSlot(c.localSlot)) << c.name;
    }
    EXPECT_FALSE(input->isDragging) << c.name;
    if (c.points == Points::Kept) {
      // A world unit is 192 pixels, so x = -2.5 lies at 540 - 480 = 60 of 1080 pixels; an end at
      // -2.1 gives 136.8 / 1080, about 0.127.
      EXPECT_NEAR(input->dragStartPoint.x, 60.0 / 1080, 1e-5) << c.name;  // viewport points
      EXPECT_NEAR(input->dragCurrentPoint.x, (540 + 192 * c.toX) / 1080, 1e-5) << c.name;
    }
    if (c.points == Points::Zero) {
      EXPECT_TRUE(IsZero(input->dragStartPoint) && IsZero(input->dragCurrentPoint)) << c.name;
    }
  }
}

TEST_F(InputControllerTest, WithdrawnControlEndsTheDragAndTheEndOfTheTurnClearsItsPoints) {
  // Press, move and hold span 12 frames and the test steps 8, so the finger never lifts and the
  // drag can end only through the turn state.
  finger.Press(ScreenPixel(-2.5f, 0)).Move(ScreenPixel(0, 1)).Hold(10);
  stage.Frames(3);
  ASSERT_TRUE(input->isDragging);

  stage.script.turn.IsCanControl = false;
  stage.Frames(3);
  EXPECT_FALSE(input->isDragging);
  EXPECT_FALSE(IsZero(input->dragCurrentPoint));  // control withdrawn mid-turn keeps the aim

  stage.script.turn.TurnSection = sim::EGameTurnSection::EndTurnSection;
  stage.Frames(2);
  EXPECT_TRUE(IsZero(input->dragStartPoint) && IsZero(input->dragCurrentPoint));
  EXPECT_TRUE(TakeLaunches().empty());
}

TEST_F(InputControllerTest, InTestModeThisDeviceDrivesAnyTurnAndTheCommandNamesTheCurrentPlayer) {
  stage.script.turn.IsTestMode = true;
  stage.script.turn.PlayerTurn = 1;
  stage.Frames(2);
  // Straight up for 2 units: longer than the minimum of 1 and well away from the wall, so only the
  // turn rule decides.
  DragAndRelease(-2.5f, 0, -2.5f, 2);
  const std::vector<ReceivedLaunch> launches = TakeLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].player, fw::PlayerRef::FromSlot(1));
  EXPECT_EQ(launches[0].senderSlot, 0);
}

TEST_F(InputControllerTest, ADragOnAScreenFasterThanTheTicksStillLaunches) {
  // Two rendered frames per tick: every other frame steps no tick, and the
  // press or the release (one frame each) falls on such a frame.
  finger.Press(ScreenPixel(-2.5f, 0)).Move(ScreenPixel(-1, 0)).Move(ScreenPixel(1, 0)).Release(ScreenPixel(2.5f, 0));
  // Eight half frames cover the four touch frames and leave four more; clock and engine advance by
  // the same half step.
  for (int i = 0; i < 8; ++i) {
    stage.clock->Advance(std::chrono::microseconds(8333));
    stage.engine.Step(testing::BattleStage::kFrameSeconds / 2);
  }
  stage.Frames(2);
  EXPECT_FALSE(input->isDragging);
  EXPECT_EQ(TakeLaunches().size(), 1u);
}

TEST_F(InputControllerTest, EveryTickCarriesTheDragsEndsAsWorldPoints) {
  finger.Press(ScreenPixel(-2.5f, 0)).Move(ScreenPixel(1, 2)).Hold(10);
  stage.Frames(4);
  const sim::Input& sent = stage.Verified()->GetPlayerInput(fw::PlayerRef::FromSlot(0));
  ExpectNear(sent.VecDragStartPoint, -2.5, 0, "start");
  ExpectNear(sent.VecDragCurrentPoint, 1, 2, "current");
  EXPECT_EQ(sent.EncodedDragStartPoint, 0);
  EXPECT_EQ(sent.EncodedDragCurrentPoint, 0);
}

TEST_F(InputControllerTest, ThePartnersScriptedDragLaunchesForPlayerOneAfterAboutOneAndAHalfSecondsAndLetsGoASecondLater) {
  stage.script.turn.IsTutorialControl = true;
  stage.script.turn.PlayerTurn = 1;
  stage.Frames(2);
  const std::int32_t startTick = stage.Verified()->Number;
  auto move = input->Tutorial_MoveNpcPlayer({3, -3, 0}, 1);
  async::Forget(move);

  stage.Seconds(0.5);
  EXPECT_NEAR(input->dragCurrentPoint.x, 1.5, 0.1);  // halfway along, in world units
  EXPECT_NEAR(input->dragCurrentPoint.y, -1.5, 0.1);
  // Now 1.7 s in, past the launch expected at 1.5 s, which is 90 ticks at 60 a second.
  stage.Seconds(1.2);
  const std::vector<ReceivedLaunch> launches = TakeLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_NEAR(launches[0].tick - startTick, 90, 3);
  EXPECT_EQ(launches[0].player, fw::PlayerRef::FromSlot(1));
  EXPECT_EQ(launches[0].start, FPVector2());
  EXPECT_EQ(launches[0].current, FPVector2(FP(3), FP(-3)));  // world points as they are

  stage.Seconds(0.7);  // 2.4 s in
  EXPECT_FLOAT_EQ(input->dragCurrentPoint.x, 3);
  EXPECT_FALSE(move.IsCompleted());
  stage.Seconds(0.2);
  EXPECT_TRUE(move.IsCompletedSuccessfully());
  EXPECT_TRUE(IsZero(input->dragStartPoint) && IsZero(input->dragCurrentPoint));
  // The first launch was already taken, so an empty list shows that letting go sends no second
  // one.
  EXPECT_TRUE(TakeLaunches().empty());
}

}  // namespace
}  // namespace bc::battle
