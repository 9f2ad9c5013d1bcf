#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "match/match_session_manager.h"
#include "match/room_keys.h"
#include "match/simulation_helper.h"
#include "match/simulation_snapshot_utils.h"
#include "platform/engine/preferences.h"
#include "platform/relay/relay_communicator.h"
#include "platform/sim_runner/session_events.h"
#include "shell/System/error_system.h"
#include "shell/UI/Popup/loading_scene_popup.h"
#include "tests/battle/scene/game_scene_fixture.h"

namespace bc::battle::test {
namespace {

using M = match::MatchSessionManager;

struct FailedStart {
  const char* name;
  std::int32_t missingProperty;
};

class GameSceneFailedStartTest : public GameSceneFixture, public ::testing::WithParamInterface<FailedStart> {};

// A start that fails, whether at the room's mode or inside the session
// start, ends at the title with nobody left handling a relay drop and no
// snapshot to resume from.
TEST_P(GameSceneFailedStartTest, LeavesForTheTitleWithoutARelayHandlerOrSnapshot) {
  ASSERT_EQ(RegisterAndConnect("player-a"), relay::DisconnectCause::None);
  const std::int32_t missing = GetParam().missingProperty;
  auto joined = M::JoinOrCreateRoomAsync(data::EGameMode::EASY, "0427",
                                         [missing](relay::PropertyTable& table) { table.Remove(missing); });
  ASSERT_TRUE(RunUntilDone(joined));
  ASSERT_TRUE(joined.Result().IsSuccess);
  auto& shared = M::Shared();
  shared.errorPresenterDisconnectHandler = shared.onDisconnect.Add(&shell::ErrorSystem::OnRelayDisconnectedLoadScene);
  engine::Preferences::SetInt(match::SimulationSnapshotUtils::FrameNumberId, 300);

  async::Forget(shell::SceneChanger::MoveScene("GameScene", true));
  ASSERT_TRUE(RunUntil([this] { return OpenSystemPopup() != nullptr; }));
  EXPECT_EQ(SystemPopupMessage(), Text("NetworkErrorReturnTitle"));
  EXPECT_EQ(M::OnDisconnectEvent().Count(), 0u);
  AnswerSystemPopup();
  ASSERT_TRUE(RunUntil([] { return shell::SceneChanger::CurrentScene() == "TitleScene"; }));
  EXPECT_FALSE(engine::Preferences::HasKey(match::SimulationSnapshotUtils::FrameNumberId));
  EXPECT_EQ(fw::SessionRunner::Default(), nullptr);
  EXPECT_EQ(GameScene::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameSceneFailedStartTest,
                         ::testing::Values(FailedStart{"RoomWithoutGameMode", match::PropertyId::GameMode},
                                           FailedStart{"RunnerThrows", match::PropertyId::Seed}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every view, the inactive one too, is set up before any subscribes; the
// tutorial runs on mode 1 with the loading screen gone and the scene, not
// the error presenter, handling a relay drop.
class GameSceneStartTest : public GameSceneFixture {};

TEST_F(GameSceneStartTest, TheTutorialStartSetsEveryViewUpBeforeAnySubscribes) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  EXPECT_EQ(calls_, (CallLog{"hud.Init", "ability.Init", "result.Init", "hud.EnRollEvent", "ability.EnRollEvent",
                             "result.EnRollEvent", "hud.SetDefaultSetting"}));
  EXPECT_EQ(GameScene::Instance(), scene_);
  EXPECT_EQ(data_->cancelChargeTimeCalls, 1);
  EXPECT_EQ(user_->runtimePlayerModes, std::vector<std::int32_t>{1});
  EXPECT_TRUE(scene_->IsRunningTutorial);
  EXPECT_EQ(scene_->GameModeId, 1);
  EXPECT_EQ(scene_->PlayerRef.Value(), fw::PlayerRef::FromSlot(0));
  EXPECT_EQ(root_->popup->GetOpenPopup<shell::LoadingScenePopup>(), nullptr);
  EXPECT_EQ(M::Shared().errorPresenterDisconnectHandler, 0u);
  EXPECT_EQ(M::OnDisconnectEvent().Count(), 1u);
}

// Joins a room of mode `mode` with a partner who has asked for the start,
// then moves to the battle; once the run has started the partner steps
// away, so the run goes on alone.
class GameSceneMultiplayerStartTest : public GameSceneFixture {
 protected:
  void EnterWithPartnerAway(std::int32_t mode, const std::function<void()>& onceRunning = {}) {
    ASSERT_EQ(RegisterAndConnect("player-a"), relay::DisconnectCause::None);
    auto joined = M::JoinOrCreateRoomAsync(data::EGameMode::EASY, "0427", [mode](relay::PropertyTable& table) {
      table.Set(match::PropertyId::GameMode, mode);
    });
    ASSERT_TRUE(RunUntilDone(joined));
    ASSERT_TRUE(joined.Result().IsSuccess);
    match::test::Partner& partner = AddPartner("player-b");
    relay::EnterRoomArgs byName;
    byName.RoomName = "10427";
    ASSERT_TRUE(partner.client->OpJoinRoom(byName));
    ASSERT_TRUE(RunUntil([] { return match::RelayStatics::Client->CurrentRoom()->PlayerCount() == 2; }));
    relay::RelayCommunicator partnerLink(*partner.client);
    partnerLink.RequestStart(2, std::nullopt);

    async::Forget(shell::SceneChanger::MoveScene("GameScene", true));
    ASSERT_TRUE(RunUntil([] { return fw::SessionRunner::Default() != nullptr && fw::SessionRunner::Default()->GetGame(); }));
    if (onceRunning) onceRunning();
    auto leave = partner.client->LeaveRoomAsync(/*becomeInactive=*/true);
    ASSERT_TRUE(RunUntilDone(leave));
    ASSERT_TRUE(RunUntil([this] { return scene_ != nullptr && scene_->PlayerRef.Value().IsValid(); }, 20 * 60));
  }
};

// A room whose mode is unset plays the mode the player selected.
TEST_F(GameSceneMultiplayerStartTest, ARoomWithoutAModeTakesTheSelectedOne) {
  data_->local.SelectModeId = 2;
  ASSERT_NO_FATAL_FAILURE(EnterWithPartnerAway(0));
  EXPECT_FALSE(scene_->IsRunningTutorial);
  EXPECT_EQ(scene_->GameModeId, 2);
  EXPECT_EQ(user_->runtimePlayerModes, std::vector<std::int32_t>{0});
}

// The loading screen that covers the battle's start goes once the start
// has finished, not when the run first shows a game.
TEST_F(GameSceneMultiplayerStartTest, TheLoadingScreenGoesOnlyOnceTheStartHasFinished) {
  const auto loadingScreenOpen = [this] { return root_->popup->GetOpenPopup<shell::LoadingScenePopup>() != nullptr; };
  bool initialised = false;
  bool openAtInit = false;
  bool startDoneAtInit = true;
  ASSERT_NO_FATAL_FAILURE(EnterWithPartnerAway(2, [&] {
    root_->popup->ShowPopup<shell::LoadingScenePopup>();
    // Subscribed after the scene, so this runs after the scene's own reaction.
    fw::SessionEvents::OnGameInitialised(*login_, [&](fw::Game&) {
      initialised = true;
      openAtInit = loadingScreenOpen();
      startDoneAtInit = scene_->PlayerRef.Value().IsValid();
    });
  }));
  ASSERT_TRUE(initialised);
  EXPECT_FALSE(startDoneAtInit);
  EXPECT_TRUE(openAtInit);
  RunFrames(2);
  EXPECT_FALSE(loadingScreenOpen());
}

struct Repair {
  const char* name;
  sim::EGameTurnSection section;
  bool dead;
  bool reopened;
  bool lobbyButton;
};

class GameSceneRepairTest : public GameSceneFixture, public ::testing::WithParamInterface<Repair> {};

// A confirmation repairs the screens from the verified frame: a pending
// ability choice reopens for a living player, a dead one gets the lobby button.
TEST_P(GameSceneRepairTest, TheConfirmationRepairsTheScreensFromTheVerifiedFrame) {
  stage_.section = GetParam().section;
  stage_.playData[0].IsDead = GetParam().dead;
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  const auto called = [this](const char* call) { return std::find(calls_.begin(), calls_.end(), call) != calls_.end(); };
  EXPECT_EQ(called("ability.ShowRejoin"), GetParam().reopened);
  EXPECT_EQ(called("hud.ShowLobbyBtn"), GetParam().lobbyButton);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameSceneRepairTest,
    ::testing::Values(Repair{"ChoosingAlive", sim::EGameTurnSection::SelectAbilitySection, false, true, false},
                      Repair{"ChoosingDead", sim::EGameTurnSection::SelectAbilitySection, true, false, true},
                      Repair{"Control", sim::EGameTurnSection::ControlSection, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CameraRepair {
  const char* name;
  sim::EGameTurnSection section;
  std::int32_t playerTurn;
  bool follows;
};

class GameSceneCameraRepairTest : public GameSceneFixture, public ::testing::WithParamInterface<CameraRepair> {};

// After a resynchronisation the camera follows the character of the player
// whose turn it is, and only while that player controls it.
TEST_P(GameSceneCameraRepairTest, FollowsTheTurnPlayersCharacterOnlyInTheControlSection) {
  stage_.section = GetParam().section;
  stage_.playerTurn = GetParam().playerTurn;
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true));
  RunFrames(2);
  follow_->IsFollow = false;
  follow_->Target = {};

  scene_->CheckCameraResync();
  const fw::Frame* verified = fw::SessionRunner::Default()->GetGame()->VerifiedFrame();
  ASSERT_NE(verified, nullptr);
  engine::GameObject* hero = scene_->GetView(sim::BattleFrame::Of(*verified).Globals().Characters[GetParam().playerTurn]);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(follow_->IsFollow, GetParam().follows);
  EXPECT_EQ(follow_->Target.Get(), GetParam().follows ? hero : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameSceneCameraRepairTest,
    ::testing::Values(CameraRepair{"ControlFirstPlayer", sim::EGameTurnSection::ControlSection, 0, true},
                      CameraRepair{"ControlSecondPlayer", sim::EGameTurnSection::ControlSection, 1, true},
                      CameraRepair{"ChoosingAbility", sim::EGameTurnSection::SelectAbilitySection, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rejoin {
  const char* name;
  bool clear;
  std::vector<sim::GameResultType> sent;
};

class GameSceneRejoinTest : public GameSceneFixture, public ::testing::WithParamInterface<Rejoin> {};

// A rejoined player who died, or died and cleared, while away still sends
// the results the battle owed, in that order, and gets the lobby button.
TEST_P(GameSceneRejoinTest, SendsTheResultsOwedWhileAway) {
  stage_.playData[0].IsDead = true;
  stage_.playData[0].IsClear = GetParam().clear;
  ASSERT_NO_FATAL_FAILURE(EnterBattle(/*tutorial=*/true, /*rejoin=*/true));
  const auto& expected = GetParam().sent;
  ASSERT_TRUE(RunUntil([&] { return user_->endGameRequests.size() == expected.size(); }));
  std::vector<sim::GameResultType> sent;
  for (const auto& request : user_->endGameRequests) sent.push_back(request.gameResult.resultType);
  EXPECT_EQ(sent, expected);
  EXPECT_NE(std::find(calls_.begin(), calls_.end(), "hud.ShowLobbyBtn"), calls_.end());
  ASSERT_EQ(events_->gameEvents.size(), 1u);
  EXPECT_EQ(events_->gameEvents[0].name, "match_reconnect");
  EXPECT_EQ(events_->gameEvents[0].parameters, (core::Json{{"game_mode", 1}, {"wave", 0}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameSceneRejoinTest,
                         ::testing::Values(Rejoin{"Dead", false, {sim::GameResultType::Lose}},
                                           Rejoin{"DeadAndClear", true,
                                                  {sim::GameResultType::Lose, sim::GameResultType::Win}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bc::battle::test
