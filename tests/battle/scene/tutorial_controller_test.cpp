/*
 * Drives the tutorial dialogue in a staged battle and checks its typing, taps, hints and funnel
 * events. The fixture builds a small text table, the scene objects and recording managers. Battle
 * events or direct calls then open a dialogue and taps carry it forward; the partner's launch and
 * the player's hint follow from the turn and step held in the scripted frame. The tests step the
 * stage by frames or seconds themselves, so each check has to come after the time its behaviour
 * needs.
 */
#include "battle/scene/tutorial_controller.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/game_scene.h"
#include "battle/scene/input_controller.h"
#include "data/tables/table_loader.h"
#include "platform/async/forget.h"
#include "platform/async/unhandled_error.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Manager/managers.h"
#include "sim/state/events.h"
#include "tests/battle/scene/battle_stage.h"
#include "testsupport/english_texts.h"
#include "testsupport/recording_managers.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;

// Twenty characters, none of them one byte long.
const std::string kTwentyCharacters = "가나다라마바사아자차카타파하가나다라마바";

// The empty Start keeps the base scene's own start-up from running; the fixture sets the views up
// by hand.
class StagedScene : public GameScene {
 public:
  void Start() override {}
};

// The names derive from the id alone, so ids must be distinct: id 201 gives TUTORIAL_201 and
// rewind_201.
data::TutorialTable Row(std::int32_t id, std::int32_t type, std::int32_t step, std::vector<std::string> lines) {
  data::TutorialTable row;
  row.Id = id;
  row.StringId = "TUTORIAL_" + std::to_string(id);
  row.TutorialType = type;
  row.TutorialStep = step;
  row.MessageIds = std::move(lines);
  row.RewindMessageId = "rewind_" + std::to_string(id);
  return row;
}

// The main tutorial's four rows of two lines each, a row of another
// tutorial with the same step numbers, the dialogue panel with its label and
// tap button, the three hints, the partner's input controller and the scene.
struct TutorialControllerTest : ::testing::Test {
  testing::BattleStage stage;
  testsupport::RecordingEventLogManager* analytics = nullptr;
  testsupport::RecordingUserManager* users = nullptr;
  TutorialController* tutorial = nullptr;
  InputController* input = nullptr;
  std::vector<std::string> unhandled;
  async::UnhandledErrorHandler previousHandler;

  TutorialControllerTest() {
    std::vector<data::TutorialTable> rows;
    for (int step = 1; step <= 4; ++step) {
      rows.push_back(Row(step, 1, step, {"line_" + std::to_string(step) + "_a", "line_" + std::to_string(step) + "_b"}));
    }
    // Shares step 1 with the main tutorial's first row, so a lookup that goes by step and ignores
    // the type could open the wrong dialogue.
    rows.push_back(Row(201, 2, 1, {"other_tutorial"}));
    auto center = std::make_shared<data::GameDataCenter>();
    center->TutorialTable = data::DataContainer<data::TutorialTable>(std::make_shared<std::vector<data::TutorialTable>>(rows));
    data::TableLoader::SetGameDataCenter(center);
    std::string texts = "Id,StringId,en\r\nint,string,string\r\n";
    int id = 1;
    for (int step = 1; step <= 4; ++step) {
      for (const char* part : {"a", "b"}) {
        // Ids run from 1 to 8 across the steps: step 2, part a becomes the row 3,line_2_a,Step 2a,
        // and its last column is the text the tests look for.
        texts += std::to_string(id++) + ",line_" + std::to_string(step) + "_" + part + ",Step " + std::to_string(step) + part + "\r\n";
      }
    }
    EXPECT_EQ(testsupport::UseEnglishTexts(texts), "");

    engine::Scene& active = *engine::SceneManager::GetActiveScene();
    auto& root = active.CreateGameObject("Managers");
    analytics = &root.AddComponent<testsupport::RecordingEventLogManager>();
    users = &root.AddComponent<testsupport::RecordingUserManager>();
    root.AddComponent<shell::Managers>();

    auto& view = active.CreateGameObject("TutorialController");
    tutorial = &view.AddComponent<TutorialController>();
    auto& dialog = active.CreateGameObject("Dialog");
    tutorial->objDialogGroup = &dialog;
    tutorial->textDesc = &dialog.AddComponent<engine::TextLabel>();
    tutorial->btnSkip = &dialog.AddComponent<engine::Button>();
    // Starts hidden, so an active dialogue later on shows that the controller opened it.
    dialog.SetActive(false);
    tutorial->objMoveTutorial = &Hint(active, "MoveHint");
    tutorial->objAttackTutorial = &Hint(active, "AttackHint");
    tutorial->objSkillTutorial = &Hint(active, "SkillHint");
    input = &active.CreateGameObject("InputController").AddComponent<InputController>();
    auto& scene = active.CreateGameObject("GameScene").AddComponent<StagedScene>();
    // This device plays slot 0, which makes PlayerTurn 1 the partner's turn in the tests below.
    scene.PlayerRef.SetValue(fw::PlayerRef::FromSlot(0));
    for (BaseView* v : scene.Views()) v->Init();
    // A second pass, so that no view subscribes before all of them have been initialised.
    for (BaseView* v : scene.Views()) v->EnRollEvent();

    // Errors from work that nobody awaits end up here; rethrowing is how the message is read out
    // of an exception_ptr. The lambda holds this, so the destructor has to put the previous
    // handler back before the fixture goes away.
    previousHandler = async::SetUnhandledErrorHandler([this](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        unhandled.push_back(e.what());
      }
    });
  }
  ~TutorialControllerTest() override { async::SetUnhandledErrorHandler(previousHandler); }

  static engine::GameObject& Hint(engine::Scene& scene, const char* name) {
    auto& hint = scene.CreateGameObject(name);
    hint.SetActive(false);
    return hint;
  }

  // The frame after the click lets the waiting Typing task act on it, so a caller can check the
  // result at once.
  void Tap() {
    tutorial->btnSkip->Click();
    stage.Frames(1);
  }
  // Each line completed by a tap and advanced by the next.
  void TapThroughLines(int lines) {
    for (int i = 0; i < lines; ++i) {
      // Gives the line a frame to start; with the two taps a line takes three frames.
      stage.Frames(1);
      Tap();
      Tap();
    }
  }
  std::vector<std::int32_t> FunnelIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& funnel : analytics->funnels) {
      EXPECT_EQ(funnel.type, 0);
      ids.push_back(funnel.id);
    }
    return ids;
  }
  // Queues the event for the script; the two frames let it fire and reach the controller before
  // the caller checks.
  void Raise(std::function<void(sim::BattleFrame&)> raise) {
    stage.script.next.push_back(std::move(raise));
    stage.Frames(2);
  }
};

TEST_F(TutorialControllerTest, ALineTypesTwentyCharactersASecondAndIsCompleteHalfASecondAfterTheLast) {
  struct Case {
    std::string line;
    double completeAt;
  };
  // At twenty characters a second the first line takes 1 s, plus the 0.5 s hold, which gives 1.5
  // s.
  const Case cases[] = {{kTwentyCharacters, 1.5}, {"", 0.5}};
  tutorial->objDialogGroup->SetActive(true);
  for (const Case& c : cases) {
    auto typing = tutorial->Typing(c.line);
    EXPECT_EQ(tutorial->textDesc->maxVisibleCharacters, 0);
    // A third of 1.5 s is 0.5 s, so about 10 characters show; the tolerance of 1 allows for frame
    // rounding.
    stage.Seconds(c.completeAt / 3);
    EXPECT_NEAR(tutorial->textDesc->maxVisibleCharacters, c.line.empty() ? 0 : 10, 1);
    // Stops 0.05 s short of completion: 0.5 + 0.95 = 1.45 s. The 0.1 s step after it lands at 1.55
    // s, so the two checks bracket the moment.
    stage.Seconds(c.completeAt * 2 / 3 - 0.05);
    EXPECT_FALSE(tutorial->isDialogEnd) << c.completeAt;
    stage.Seconds(0.1);
    EXPECT_TRUE(tutorial->isDialogEnd) << c.completeAt;
    EXPECT_EQ(tutorial->textDesc->maxVisibleCharacters, c.line.empty() ? 0 : 20);
    stage.Seconds(2);
    EXPECT_FALSE(typing.IsCompleted());  // a complete line waits for a tap
    Tap();
    EXPECT_TRUE(typing.IsCompletedSuccessfully());
  }
}

TEST_F(TutorialControllerTest, ATapWhileTypingCompletesTheLineAndOnlyTheNextTapAdvancesIt) {
  // With two bindings a single tap would be handled twice and could complete and advance the line
  // in one go, which the IsCompleted check below would catch.
  tutorial->Init();  // a second set-up binds nothing twice
  tutorial->objDialogGroup->SetActive(true);
  auto typing = tutorial->Typing(kTwentyCharacters);
  stage.Seconds(0.1);
  Tap();
  EXPECT_EQ(tutorial->textDesc->maxVisibleCharacters, 20);
  EXPECT_TRUE(tutorial->isDialogEnd);
  stage.Seconds(3);
  EXPECT_FALSE(typing.IsCompleted());
  EXPECT_EQ(tutorial->textDesc->maxVisibleCharacters, 20);  // the stopped reveal does not take it back
  Tap();
  EXPECT_TRUE(typing.IsCompletedSuccessfully());
  // The flag is lowered again on the way out, so the following line does not begin as already
  // complete.
  EXPECT_FALSE(tutorial->isDialogEnd);
}

TEST_F(TutorialControllerTest, TheStepsSendTheirFunnelsInOrderAndTheLastEndsTheTutorialBattle) {
  ASSERT_TRUE(stage.Start());
  stage.script.turn.IsTutorialControl = true;
  struct Step {
    std::function<void(sim::BattleFrame&)> raise;
    engine::GameObject* hint;
    sim::ETutorialStep next;
    std::string firstLine;
  };
  const Step steps[] = {
      {[](sim::BattleFrame& f) { f.RaiseEvent(sim::EventShowMoveTutorial{}); }, tutorial->objMoveTutorial,
       sim::ETutorialStep::Attack, "Step 1a"},
      {[](sim::BattleFrame& f) { f.RaiseEvent(sim::EventShowAttackTutorial{}); }, tutorial->objAttackTutorial,
       sim::ETutorialStep::Skill, "Step 2a"},
      {[](sim::BattleFrame& f) { f.RaiseEvent(sim::EventShowSkillTutorial{}); }, tutorial->objSkillTutorial,
       sim::ETutorialStep::End, "Step 3a"},
  };
  for (const Step& step : steps) {
    // While the partner has the turn the player's hint must stay hidden, even after the dialogue
    // closes; handing the turn to slot 0 further down brings it up.
    stage.script.turn.PlayerTurn = 1;  // the partner's turn
    Raise(step.raise);
    EXPECT_TRUE(tutorial->objDialogGroup->activeSelf());
    EXPECT_EQ(tutorial->textDesc->text, step.firstLine);
    TapThroughLines(2);
    EXPECT_FALSE(tutorial->objDialogGroup->activeSelf());
    stage.Seconds(3);  // the partner drags, launches and lets go
    EXPECT_FALSE(step.hint->activeSelf());
    stage.script.turn.PlayerTurn = 0;
    stage.Frames(2);
    EXPECT_TRUE(step.hint->activeSelf());
    // The hint goes away when the frame's step moves on, although the turn is still the player's.
    stage.script.turn.TutorialStep = step.next;
    stage.Frames(2);
    EXPECT_FALSE(step.hint->activeSelf());
  }
  // One launch per step, each made for slot 1, with a point that depends on the step: (3, -3),
  // then (3.5, 3.5), then (3, 0).
  const std::vector<testing::ReceivedLaunch> launches = stage.script.launches;
  ASSERT_EQ(launches.size(), 3u);
  EXPECT_EQ(launches[0].current, FPVector2(FP(3), FP(-3)));
  EXPECT_EQ(launches[1].current, FPVector2(sim::testing::Fp(3.5), sim::testing::Fp(3.5)));
  EXPECT_EQ(launches[2].current, FPVector2(FP(3), FP::_0));
  for (const auto& launch : launches) EXPECT_EQ(launch.player, fw::PlayerRef::FromSlot(1));

  Raise([](sim::BattleFrame& f) { f.RaiseEvent(sim::EventShowEndTutorial{}); });
  EXPECT_EQ(tutorial->textDesc->text, "Step 4a");
  TapThroughLines(1);
  // Step 4 has two lines: after the first no end request may have gone out, after the second
  // exactly one.
  EXPECT_TRUE(users->endGameRequests.empty());
  TapThroughLines(1);
  stage.Frames(3);

  EXPECT_EQ(FunnelIds(), (std::vector<std::int32_t>{1000, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100,
                                                    1110, 1120, 1130}));
  ASSERT_EQ(users->endGameRequests.size(), 1u);
  EXPECT_TRUE(users->endGameRequests[0].gameResult.isTutorial);
  EXPECT_EQ(fw::SessionRunner::Default(), nullptr);  // the tutorial battle is over
  EXPECT_TRUE(unhandled.empty());
}

// No battle is started, so the step is called directly. Its dialogue still runs through and sends
// 1000 to 1020; the failure comes afterwards and surfaces through the unhandled-error handler,
// with the hint still hidden.
TEST_F(TutorialControllerTest, WithoutAVerifiedFrameTheStepStopsWithFrameIsNullAndTheNextStepStillRuns) {
  tutorial->ShowMoveTutorial();
  TapThroughLines(2);
  stage.Seconds(3);
  EXPECT_EQ(unhandled, (std::vector<std::string>{"Frame is Null"}));
  EXPECT_EQ(FunnelIds(), (std::vector<std::int32_t>{1000, 1010, 1020}));
  EXPECT_FALSE(tutorial->objMoveTutorial->activeSelf());

  // State left behind by the failed step could keep this dialogue from opening or disturb its text
  // and funnels.
  tutorial->ShowAttackTutorial();
  stage.Frames(1);
  EXPECT_TRUE(tutorial->objDialogGroup->activeSelf());
  EXPECT_EQ(tutorial->textDesc->text, "Step 2a");
  TapThroughLines(2);
  EXPECT_EQ(FunnelIds().back(), 1050);
}

}  // namespace
}  // namespace bc::battle
