/*
 * Plays the ways a battle ends and checks what reaches the backend and where the player lands: the
 * result's send and resend, the lobby exit, a relay drop, a room backup and the tutorial's end. A
 * test enters a battle through the fixture, triggers the ending by a queued event or a direct
 * call, and runs frames until the recording managers or the scene changer show the outcome.
 * Answers the fakes give are set before the step that uses them. Where something must not happen,
 * a few extra frames are run before the check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "match/match_session_manager.h"
#include "match/relay_statics.h"
#include "shell/Manager/tutorial_end_rpc.h"
#include "tests/battle/scene/game_scene_fixture.h"

namespace bc::battle::test {
namespace {

using M = match::MatchSessionManager;

// Raises the local player's result on the next tick.
void RaiseLocalResult(StageScript& stage, sim::GameResultType type) {
  // Queued actions run once, inside the next tick, because the result has to be made by that
  // tick's frame. The type is captured by value, as the action runs after this function has
  // returned.
  stage.next.push_back([type](sim::BattleFrame& f) {
    f.RaiseEvent(sim::EventGameResult{f.CreateGameResult(fw::PlayerRef::FromSlot(0), type)});
  });
}

class GameSceneResultTest : public GameSceneFixture {};

// Only ready players that are not stand-ins are listed, and the checksum
// is written whole as an unsigned number.
TEST_F(GameSceneResultTest, TheResultListsReadyRealPlayersWithTheirWholeChecksum) {
  stage_.playData[0].IsReady = true;
  stage_.playData[0].Uuid.Assign("uuid-a");
  stage_.playData[0].PlayerName.Assign("Ann");
  // The largest 64-bit value, which would read as -1 if it were written as a signed number.
  stage_.playData[0].ResultCheckSum = std::numeric_limits<std::uint64_t>::max();
  stage_.playData[0].ResultFrameNum = 1234;
  stage_.playData[1].IsReady = true;
  stage_.playData[1].IsDummy = true;
  // The tutorial flag is what makes EnterBattle start a room, which the room name checked below
  // needs.
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  RaiseLocalResult(stage_, sim::GameResultType::Win);
  ASSERT_TRUE(RunUntil([this] { return !user_->endGameRequests.empty(); }));
  const shell::GameResultRequest& request = user_->endGameRequests[0];
  EXPECT_EQ(request.listPlayUser,
            (std::vector<shell::PlayDataForServer>{{"Ann", "uuid-a", "18446744073709551615", 1234}}));
  EXPECT_EQ(request.gameResult.resultType, sim::GameResultType::Win);
  EXPECT_EQ(request.gameResult.playerRef, fw::PlayerRef::FromSlot(0));
  // Being in the tutorial's room does not mark a raised result as a tutorial's.
  EXPECT_FALSE(request.gameResult.isTutorial);
  EXPECT_EQ(request.roomName, match::RelayStatics::Client->CurrentRoom()->Name());
  RunFrames(2);
  EXPECT_FALSE(LoadingOpen());
}

// A test-mode result goes to the backend as its end record, and only the
// local player's.
TEST_F(GameSceneResultTest, OnlyTheLocalPlayersTestModeResultIsSent) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  sim::GameResult mine;
  mine.playerRef = fw::PlayerRef::FromSlot(0);
  mine.resultType = sim::GameResultType::Win;
  mine.uuid = "uuid-a";
  mine.WeaponId = 4;
  mine.HealAmount = 9;
  sim::GameResult partners = mine;
  partners.playerRef = fw::PlayerRef::FromSlot(1);
  stage_.next.push_back([mine, partners](sim::BattleFrame& f) {
    // The partner's copy goes first and differs only in its player, so sending it by mistake would
    // show up in the list compared below.
    f.RaiseEvent(sim::EventTestModeGameResult{partners});
    f.RaiseEvent(sim::EventTestModeGameResult{mine});
  });
  ASSERT_TRUE(RunUntil([this] { return !user_->testModeResults.empty(); }));
  RunFrames(3);
  EXPECT_EQ(user_->testModeResults, std::vector<shell::GameEndResult>{shell::GameEndResult::From(mine)});
  EXPECT_TRUE(user_->endGameRequests.empty());
  EXPECT_FALSE(LoadingOpen());
}

TEST(GameSceneResultRecordTest, TheTestModeRecordCopiesEveryFieldButTheFrame) {
  // Both records name their fields alike.
  const auto fill = [](auto& record) {
    record.resultType = sim::GameResultType::Win;
    record.playerRef = fw::PlayerRef::FromSlot(1);
    record.uuid = "u";
    record.lastWave = 7;
    record.ModeId = 2;
    record.WeaponId = 5;
    record.NormalKillCount = 11;
    record.Oni_HealByShield = 22;
  };
  sim::GameResult result;
  // Kept out of fill, since the expected record is made without the frame.
  result.Frame = 99;
  fill(result);
  shell::GameEndResult expected;
  fill(expected);
  EXPECT_EQ(GameScene::GameResultToGameEndResult(result), expected);
}

struct LobbyExit {
  const char* name;
  bool withResult;
  std::deque<std::int32_t> codes;  // the result call's answers, first the battle's own send
  // Sends made by the exit itself, not counting the battle's own.
  int resends;
  std::string scene;
  bool networkErrorPopup;
};

class GameSceneLobbyExitTest : public GameSceneFixture, public ::testing::WithParamInterface<LobbyExit> {};

// The exit resends the result only when the backend has not taken it yet,
// once; a second failure or no result at all ends at the title.
TEST_P(GameSceneLobbyExitTest, ResendsAnUnacceptedResultOnceThenLeaves) {
  const LobbyExit& c = GetParam();
  user_->endGameCodes = c.codes;
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  // The exit of a battle that is not the tutorial.
  scene_->IsRunningTutorial = false;
  if (c.withResult) {
    RaiseLocalResult(stage_, sim::GameResultType::Lose);
    // Waits for the loading cover to close as well, so that the first send has its answer before
    // the exit is pressed.
    ASSERT_TRUE(RunUntil([this] { return !user_->endGameRequests.empty() && !LoadingOpen(); }));
  }
  const auto sentBefore = user_->endGameRequests.size();
  // As the match's start leaves it; the stop must not leave it dangling.
  match::RelayStatics::Runner = fw::SessionRunner::Default();

  scene_->OnClickGoToLobby();
  if (c.networkErrorPopup) {
    ASSERT_TRUE(RunUntil([this] { return OpenSystemPopup() != nullptr; }));
    EXPECT_EQ(SystemPopupMessage(), Text("NetworkConnectError"));
    AnswerSystemPopup();
  }
  ASSERT_TRUE(RunUntil([&] { return shell::SceneChanger::CurrentScene() == c.scene; }));
  EXPECT_EQ(user_->endGameRequests.size() - sentBefore, static_cast<std::size_t>(c.resends));
  EXPECT_EQ(fw::SessionRunner::Default(), nullptr);
  EXPECT_EQ(match::RelayStatics::Runner, nullptr);
  // No handler of the departed scene may stay on this shared event, or a later drop would call
  // into it.
  EXPECT_EQ(M::OnDisconnectEvent().Count(), 0u);
}

// In FailedThenOk the battle's send gets -1, so the exit sends again, gets 0 and leaves for the
// lobby: one resend. TwoFailures gets -1 both times, shows the error and goes to the title once it
// is answered. A first answer of 3002 counts as taken, just as 0 does, so nothing is resent;
// NoRequest has nothing to send.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSceneLobbyExitTest,
    ::testing::Values(LobbyExit{"CachedOk", true, {0}, 0, "LobbyScene", false},
                      LobbyExit{"CachedEndGameData", true, {3002}, 0, "LobbyScene", false},
                      LobbyExit{"FailedThenOk", true, {-1, 0}, 1, "LobbyScene", false},
                      LobbyExit{"TwoFailures", true, {-1, -1}, 1, "TitleScene", true},
                      LobbyExit{"NoRequest", false, {}, 0, "TitleScene", false}),
    [](const auto& info) { return std::string(info.param.name); });

class GameSceneExitTest : public GameSceneFixture {};

TEST_F(GameSceneExitTest, TheTutorialsLobbyExitLeavesTheRunAlone) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  scene_->OnClickGoToLobby();
  ASSERT_TRUE(RunUntil([] { return shell::SceneChanger::CurrentScene() == "LobbyScene"; }));
  EXPECT_TRUE(user_->endGameRequests.empty());
  // The session still runs after this exit; the fixture's destructor shuts it down.
  EXPECT_NE(fw::SessionRunner::Default(), nullptr);
}

// Only the local player's backup request is sent, and never in the tutorial.
TEST_F(GameSceneExitTest, TheRoomIsBackedUpForTheLocalPlayerOutsideTheTutorial) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  const auto askBackUp = [this](int slot) {
    stage_.next.push_back([slot](sim::BattleFrame& f) { f.RaiseEvent(sim::EventBackUpRoomInfo{fw::PlayerRef::FromSlot(slot)}); });
    RunFrames(3);
  };
  // Three calls: the local player inside the tutorial, the partner outside it, and the local
  // player outside it. Just the last one may raise the count.
  askBackUp(0);
  EXPECT_EQ(user_->backUpRoomInfoCalls, 0);
  scene_->IsRunningTutorial = false;
  askBackUp(1);
  EXPECT_EQ(user_->backUpRoomInfoCalls, 0);
  askBackUp(0);
  EXPECT_EQ(user_->backUpRoomInfoCalls, 1);
}

// A relay drop reported from the relay's own thread is handled on the main
// thread: the run stops, the backend connection closes, and the player is
// told and sent to the title.
TEST_F(GameSceneExitTest, ARelayDropFromAnotherThreadEndsAtTheTitle) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  std::thread relayThread([] { M::OnDisconnectEvent()(relay::DisconnectCause::ClientTimeout); });
  relayThread.join();
  // The relay thread has finished by now, so a count of 0 shows that the drop has not been handled
  // on it; the work is done in the frames run below.
  EXPECT_EQ(login_->closeChecks, 0);
  ASSERT_TRUE(RunUntil([this] { return OpenSystemPopup() != nullptr; }));
  EXPECT_EQ(SystemPopupMessage(), Text("NetworkErrorReturnTitle"));
  EXPECT_EQ(fw::SessionRunner::Default(), nullptr);
  EXPECT_EQ(login_->closeChecks, 1);
  AnswerSystemPopup();
  ASSERT_TRUE(RunUntil([] { return shell::SceneChanger::CurrentScene() == "TitleScene"; }));
  EXPECT_EQ(OpenSystemPopup(), nullptr);
}

TEST_F(GameSceneExitTest, TheTutorialEndTellsTheBackendAndStopsTheRun) {
  auto rpc = std::make_shared<testsupport::RecordingTutorialEndRpc>();
  shell::TutorialEndResponse answer;
  answer.ChangedItems->push_back(std::make_shared<shell::DBItemInfo>(3, 40));
  answer.EndTutorialInfo =
      std::make_shared<shell::DBTutorialInfo>(static_cast<std::int32_t>(data::ETutorialType::Main), true);
  answer.WeaponLevelQeustInfo = std::make_shared<shell::DBQuestInfo>();
  answer.WeaponLevelQeustInfo->Id = 7;
  answer.WeaponLevelQeustInfo->Level = 2;
  answer.WeaponLevelQeustInfo->TotalPoint = 30;
  rpc->responses.push_back(answer);
  // The quest is put in the local data first, so that the answer's level and points have an entry
  // to land in.
  data_->quest.AddQuestInfo(7);
  shell::TutorialEndRpcPort::Set(rpc);
  // No slot is marked ready here, yet both are expected in the list, with an empty checksum: the
  // tutorial's list does not filter by readiness as a raised result's does.
  stage_.playData[0].Uuid.Assign("uuid-a");
  stage_.playData[1].PlayerName.Assign("Npc");
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));

  auto end = scene_->TutorialEnd();
  ASSERT_TRUE(RunUntilDone(end));
  ASSERT_TRUE(end.IsCompletedSuccessfully());
  ASSERT_EQ(user_->endGameRequests.size(), 1u);
  const shell::GameResultRequest& request = user_->endGameRequests[0];
  EXPECT_TRUE(request.gameResult.isTutorial);
  EXPECT_EQ(request.gameResult.resultType, sim::GameResultType::Lose);
  EXPECT_EQ(request.gameResult.ModeId, 1);
  // This is the id that EnterBattle connects with, not the one in the play data, which is uuid-a.
  EXPECT_EQ(request.gameResult.uuid, "player-a");
  EXPECT_EQ(request.listPlayUser,
            (std::vector<shell::PlayDataForServer>{{"", "uuid-a", "", 0}, {"Npc", "", "", 0}}));
  // The recording popup logs a different entry for an immediate call, so this also shows that the
  // argument was false.
  EXPECT_NE(std::find(calls_.begin(), calls_.end(), "result.Force"), calls_.end());
  // Unlike the tutorial's lobby exit, its end stops the run.
  EXPECT_EQ(fw::SessionRunner::Default(), nullptr);
  EXPECT_FALSE(LoadingOpen());

  ASSERT_EQ(rpc->requests.size(), 1u);
  EXPECT_EQ(rpc->requests[0].tutorialType, data::ETutorialType::Main);
  EXPECT_EQ(rpc->loadingCalls, 0);
  const auto tutorial = data_->tutorial.GetTutorialInfo(static_cast<std::int32_t>(data::ETutorialType::Main));
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(*tutorial, *answer.EndTutorialInfo);
  ASSERT_EQ(data_->itemChanges.size(), 1u);
  EXPECT_TRUE(data_->itemChanges[0].notice);
  ASSERT_TRUE(data_->itemChanges[0].items.has_value());
  ASSERT_EQ(data_->itemChanges[0].items->size(), 1u);
  EXPECT_EQ(data_->itemChanges[0].items->front()->Count, 40);
  const auto quest = data_->quest.GetInfo(7);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->Level, 2);
  EXPECT_EQ(quest->TotalPoint, 30);
}

}  // namespace
}  // namespace bc::battle::test
