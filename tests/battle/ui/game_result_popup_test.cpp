#include "battle/ui/game_result_popup.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables/game_data_center.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "match/relay_statics.h"
#include "platform/async/forget.h"
#include "platform/core/composite_format.h"
#include "platform/core/json.h"
#include "shell/Manager/tutorial_end_rpc.h"
#include "shell/Scene/scene_changer.h"
#include "shell/UI/Popup/reward_slot.h"
#include "shell/UI/localization_text.h"
#include "shell/shell_prefab_components.h"
#include "tests/battle/scene/game_scene_fixture.h"
#include "tests/battle/views/view_stage.h"

namespace bc::battle {
namespace {

using fw::FP;

// The reward counts of the popup's cells, in order.
std::vector<std::string> RewardCounts(const GameResultPopup& popup) {
  std::vector<std::string> counts;
  if (!popup.rewardContents) return counts;
  for (const auto& cell : popup.rewardContents->children()) {
    const auto* slot = cell->GetComponent<shell::RewardSlot>();
    counts.push_back(slot != nullptr && slot->countText ? slot->countText->text : std::string("?"));
  }
  return counts;
}

// The authored popup over a local run of the authored scene. Mode 1 grants
// gold 100 and item 1000 7 per block of five waves; its list also names an
// item without a row and one past the end of the value list.
class ResultPopupStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto center = std::make_shared<data::GameDataCenter>(*data::TableLoader::GameDataCenter());
    data::ModeTable mode;
    mode.Id = 1;
    mode.ItemId = {1, 424242, 1000, 2};
    mode.ItemValue = {100, 5, 7};
    center->ModeTable = data::DataContainer<data::ModeTable>(std::make_shared<std::vector<data::ModeTable>>(1, mode));
    data::TableLoader::SetGameDataCenter(center);
    ASSERT_TRUE(stage.Start());
    stage.Keep([this](sim::BattleFrame& f) {
      auto& g = f.Globals();
      g.ModeId = 1;
      g.PlayData[0].LastWave = lastWave;
      g.PlayData[0].IsClear = true;
      g.PlayData[0].DamageAmount = FP::FromRaw(static_cast<std::int64_t>(1234.6 * 65536));
      g.PlayerQuestStats[0].NormalKillCount = FP::FromRaw(static_cast<std::int64_t>(7.9 * 65536));
      g.PlayData[1].LastWave = 30;  // the partner's figures are never shown
    });
    stage.Frames(2);
  }

  GameResultPopup& Popup() const { return *stage.Scene().Get<GameResultPopup>(); }
  bool Shown() const { return Popup().gameObject().activeSelf(); }
  void RaiseResult(int slot, bool win) {
    stage.Raise(sim::EventShowGameResult{fw::PlayerRef::FromSlot(slot), win}, testing::FrameKind::Verified);
  }

  testing::ViewStage stage;
  std::int32_t lastWave = 7;
};

// Each mode reward counts once per started block of five waves; the item
// without a row and the one without a value give no cell. Opening again
// replaces the cells at once.
TEST_F(ResultPopupStageTest, RewardsAreTheModesValuesOncePerStartedBlockOfFiveWaves) {
  stage.InitViews();
  const struct {
    std::int32_t wave;
    int factor;
  } cases[] = {{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}};
  for (const auto& c : cases) {
    lastWave = c.wave;
    stage.Frames(2);
    Popup().OpenGameResultPopup(true, fw::PlayerRef::FromSlot(0));
    EXPECT_EQ(RewardCounts(Popup()), (std::vector<std::string>{std::to_string(100 * c.factor), std::to_string(7 * c.factor)}))
        << "wave " << c.wave;
    EXPECT_EQ(Popup().curWaveText->text, std::to_string(c.wave));
  }
  EXPECT_EQ(Popup().titleText->text, shell::LocalizationText::GetLocalText("GameWinTitle"));
  EXPECT_EQ(Popup().p1NickNameText->text, "Alpha");
  EXPECT_EQ(Popup().p1DamageText->text, "1235");
  EXPECT_EQ(Popup().p1KillText->text, "7");
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(1);
  ASSERT_NE(weapon, nullptr);
  const engine::SpriteHandle shown = Popup().p1Image->sprite;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name(), weapon->GetCharacterSprite()->name()) << "the local hero's weapon picture";
  EXPECT_TRUE(Popup().clearIcon->activeSelf());
  EXPECT_FALSE(Popup().overIcon->activeSelf());
}

// Only the local player's result opens the popup, one second later, and
// only once; the tutorial's results open nothing.
TEST_F(ResultPopupStageTest, OnlyTheLocalPlayersFirstResultOutsideTheTutorialOpens) {
  stage.InitViews();
  RaiseResult(1, false);
  stage.Seconds(1.5);
  EXPECT_FALSE(Shown()) << "the partner's result";

  RaiseResult(0, true);
  stage.Seconds(0.9);
  EXPECT_FALSE(Shown());
  stage.Seconds(0.1);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(RewardCounts(Popup()), (std::vector<std::string>{"200", "14"}));

  lastWave = 11;
  stage.Frames(2);
  RaiseResult(0, false);
  stage.Seconds(1.5);
  EXPECT_EQ(RewardCounts(Popup()), (std::vector<std::string>{"200", "14"})) << "a second result reopened the popup";
  EXPECT_TRUE(Popup().clearIcon->activeSelf());
}

TEST_F(ResultPopupStageTest, TheTutorialsResultOpensNothing) {
  stage.Scene().IsRunningTutorial = true;
  stage.InitViews();
  RaiseResult(0, true);
  stage.Seconds(1.5);
  EXPECT_FALSE(Shown());
}

// A dead player's lobby button on the HUD opens a loss at once.
TEST_F(ResultPopupStageTest, TheHudsLobbyButtonOpensALossAtOnce) {
  stage.InitViews();
  ASSERT_NE(stage.Hud(), nullptr);
  // Shown once the player is dead, as ShowLobbyBtn does.
  stage.Hud()->lobbyBtn->gameObject().SetActive(true);
  stage.Hud()->lobbyBtn->Click();
  stage.Frames(1);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Popup().overIcon->activeSelf());
  EXPECT_EQ(Popup().titleText->text, shell::LocalizationText::GetLocalText("GameWinTitle"))
      << "the title follows the player's own clear flag";
  EXPECT_EQ(RewardCounts(Popup()), (std::vector<std::string>{"200", "14"}));
}

// The tutorial's end opens a loss a second later without rewards, and the
// countdown runs as in any battle.
TEST_F(ResultPopupStageTest, TheTutorialEndOpensALossAfterASecondWithoutRewards) {
  stage.Scene().IsRunningTutorial = true;
  stage.InitViews();
  EXPECT_FALSE(Popup().spectateMessage->gameObject().activeSelf());
  async::Forget(Popup().ForceGameResultPopup(false));
  stage.Seconds(0.9);
  EXPECT_FALSE(Shown());
  stage.Seconds(0.1);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Popup().overIcon->activeSelf());
  EXPECT_FALSE(Popup().clearIcon->activeSelf());
  EXPECT_TRUE(RewardCounts(Popup()).empty());
  EXPECT_TRUE(Popup().spectateMessage->gameObject().activeSelf());
  const core::FormatArg ten[] = {10};
  EXPECT_EQ(Popup().spectateMessage->text, shell::LocalizationText::GetLocalText("AutoReturnLobby", ten));
}

// The popup in the scene whose lobby exit is real. The backend never takes
// the result, so every exit resends it once and then waits on the error
// popup, keeping the scene: the resends count the exits.
class ResultPopupExitTest : public test::GameSceneFixture {
 protected:
  ResultPopupExitTest() {
    std::string table = "Id,StringId,en\r\nint,string,string\r\n";
    int id = 0;
    for (const char* key : {"System", "Message_Ok", "NetworkErrorReturnTitle", "NetworkConnectError"}) {
      table += std::to_string(++id) + "," + key + "," + Text(key) + "\r\n";
    }
    table += std::to_string(++id) + ",AutoReturnLobby,Lobby in {0}\r\n";
    EXPECT_EQ(testsupport::UseEnglishTexts(table), "");
    addResultPopup_ = [this](engine::GameObject& sceneObject) {
      RegisterGameResultPopupComponents();
      auto made = shell::InstantiateShellTemplate(core::Json::parse(R"({"name": "result", "active": false,
          "components": [{"type": "GameResultPopup", "lobbyBtn": "Lobby", "spectateMessage": "Message"}],
          "children": [{"name": "Lobby", "components": [{"type": "Button"}]},
                       {"name": "Message", "components": [{"type": "TextLabel"}]}]})"));
      popup_ = made->GetComponent<GameResultPopup>();
      made->SetParent(&sceneObject);
    };
    user_->endGameCodes = {-1, -1, -1, -1};
  }

  // Enters a battle that is not the tutorial and sends the local loss.
  void EnterAndLose() {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
    scene_->IsRunningTutorial = false;
    stage_.next.push_back([](sim::BattleFrame& f) {
      f.RaiseEvent(sim::EventGameResult{f.CreateGameResult(fw::PlayerRef::FromSlot(0), sim::GameResultType::Lose)});
    });
    ASSERT_TRUE(RunUntil([this] { return user_->endGameRequests.size() == 1 && !LoadingOpen(); }));
  }
  void RaiseLocalShowResult() {
    stage_.next.push_back([](sim::BattleFrame& f) { f.RaiseEvent(sim::EventShowGameResult{fw::PlayerRef::FromSlot(0), false}); });
  }
  std::size_t Exits() const { return user_->endGameRequests.size() - 1; }
  std::string Message() const { return popup_->spectateMessage->text; }

  GameResultPopup* popup_ = nullptr;
};

// The countdown shows the seconds left once per real second, also while
// the game runs slowed, then leaves once.
TEST_F(ResultPopupExitTest, TheCountdownShowsEachSecondLeftThenLeavesOnce) {
  ASSERT_NO_FATAL_FAILURE(EnterAndLose());
  RaiseLocalShowResult();
  ASSERT_TRUE(RunUntil([this] { return popup_->gameObject().activeSelf(); }, 3 * 60));
  engine_->Time().SetTimeScale(0.5);
  EXPECT_TRUE(popup_->spectateMessage->gameObject().activeSelf());
  std::vector<std::string> seen{Message()};
  for (int second = 1; second <= 10; ++second) {
    RunFrames(60);
    seen.push_back(Message());
  }
  std::vector<std::string> expected;
  for (int left = 10; left >= 0; --left) expected.push_back("Lobby in " + std::to_string(left));
  EXPECT_EQ(seen, expected);
  ASSERT_TRUE(RunUntil([this] { return Exits() > 0; }, 3 * 60));
  RunFrames(3 * 60);
  EXPECT_EQ(Exits(), 1u);
}

// The button at four seconds left leaves at once and stops the countdown.
TEST_F(ResultPopupExitTest, ThePressLeavesOnceAndStopsTheCountdown) {
  ASSERT_NO_FATAL_FAILURE(EnterAndLose());
  RaiseLocalShowResult();
  ASSERT_TRUE(RunUntil([this] { return popup_->gameObject().activeSelf(); }, 3 * 60));
  ASSERT_TRUE(RunUntil([this] { return Message() == "Lobby in 4"; }, 7 * 60));
  popup_->lobbyBtn->Click();
  ASSERT_TRUE(RunUntil([this] { return Exits() > 0; }, 3 * 60));
  RunFrames(8 * 60);
  EXPECT_EQ(Exits(), 1u);
  EXPECT_EQ(Message(), "Lobby in 4");
}

// Opening again (the HUD's lobby button pressed twice) keeps the battle's
// one countdown where it is.
TEST_F(ResultPopupExitTest, ASecondOpeningKeepsTheOneCountdown) {
  ASSERT_NO_FATAL_FAILURE(EnterAndLose());
  popup_->OpenGameResultPopup(false, fw::PlayerRef::FromSlot(0));
  RunFrames(3 * 60);
  popup_->OpenGameResultPopup(false, fw::PlayerRef::FromSlot(0));
  EXPECT_EQ(Message(), "Lobby in 7");
  RunFrames(6 * 60);
  EXPECT_EQ(Exits(), 0u);
  ASSERT_TRUE(RunUntil([this] { return Exits() > 0; }, 2 * 60)) << "no exit ten seconds after the first opening";
  RunFrames(10 * 60);
  EXPECT_EQ(Exits(), 1u);
}

// The tutorial's end reaches the popup: a loss a second later whose
// countdown then takes the tutorial's exit to the lobby.
TEST_F(ResultPopupExitTest, TheTutorialEndsThroughThePopupsCountdown) {
  shell::TutorialEndRpcPort::Set(std::make_shared<testsupport::RecordingTutorialEndRpc>());
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  auto end = scene_->TutorialEnd();
  ASSERT_TRUE(RunUntilDone(end, 3 * 60));
  EXPECT_TRUE(popup_->gameObject().activeSelf());
  EXPECT_EQ(Message(), "Lobby in 10");
  RunFrames(9 * 60);
  EXPECT_EQ(shell::SceneChanger::CurrentScene(), "GameScene");
  ASSERT_TRUE(RunUntil([] { return shell::SceneChanger::CurrentScene() == "LobbyScene"; }, 3 * 60));
}

// Opening on the room's master client shortens the room code's life once,
// also when the result comes twice.
TEST_F(ResultPopupExitTest, TheMasterClientShortensTheRoomCodeOnce) {
  ASSERT_NO_FATAL_FAILURE(EnterAndLose());
  ASSERT_TRUE(match::RelayStatics::Client->LocalPlayer()->IsMasterClient);
  match::RelayStatics::CurrentRoomCode = "ROOM42";
  RaiseLocalShowResult();
  RaiseLocalShowResult();
  ASSERT_TRUE(RunUntil([this] { return popup_->gameObject().activeSelf(); }, 3 * 60));
  RaiseLocalShowResult();
  RunFrames(2 * 60);
  ASSERT_EQ(codes_->refreshes.size(), 1u);
  EXPECT_EQ(codes_->refreshes[0].code, "ROOM42");
  EXPECT_EQ(codes_->refreshes[0].time, 3);
}

// A refresh the backend refuses is only logged: the popup opens and its
// countdown still leaves once.
TEST_F(ResultPopupExitTest, ARefusedRoomCodeRefreshBlocksNeitherThePopupNorItsCountdown) {
  ASSERT_NO_FATAL_FAILURE(EnterAndLose());
  match::RelayStatics::CurrentRoomCode = "ROOM42";
  codes_->failWith = std::make_exception_ptr(std::runtime_error("refresh refused"));
  RaiseLocalShowResult();
  ASSERT_TRUE(RunUntil([this] { return popup_->gameObject().activeSelf(); }, 3 * 60));
  EXPECT_EQ(codes_->refreshes.size(), 1u);
  EXPECT_EQ(Message(), "Lobby in 10");
  ASSERT_TRUE(RunUntil([this] { return Exits() > 0; }, 11 * 60));
  RunFrames(60);
  EXPECT_EQ(Exits(), 1u);
}

}  // namespace
}  // namespace bc::battle
