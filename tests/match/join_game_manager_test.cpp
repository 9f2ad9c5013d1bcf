#include "match/join_game_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/room_keys.h"
#include "platform/engine/preferences.h"
#include "shell/Scene/scene_changer.h"
#include "tests/match/join_game_fixture.h"

namespace bc::match::test {
namespace {

using data::EGameMode;
using Funnel = testsupport::RecordingEventLogManager::Funnel;
using M = MatchSessionManager;

class JoinGameManagerTest : public JoinGameFixture {
 protected:
  // The manager's client connected and a quick match in `mode` started.
  async::Task<void> StartQuickMatch(EGameMode mode = EGameMode::EASY) {
    data_->local.SelectModeId = static_cast<std::int32_t>(mode);
    Connect();
    return join_->QuickMatchingAsync();
  }

  void Connect() {
    if (RelayStatics::Client && RelayStatics::Client->IsConnected()) return;
    EXPECT_EQ(RegisterAndConnect("player-1"), relay::DisconnectCause::None);
  }

  // A partner waiting as the master of a quick-match room of `mode`.
  Partner& PartnerHostsRoom(EGameMode mode = EGameMode::EASY) {
    Connect();
    Partner& partner = AddPartner("player-2");
    const std::function<void(relay::PropertyTable&)> roomId = [](relay::PropertyTable& t) {
      t.Set(PropertyId::RoomId, std::string("r"));
    };
    const auto lobby = "match_lobby_" + std::to_string(static_cast<int>(mode));
    EXPECT_TRUE(partner.client->OpCreateRoom(M::CreateEnterRoomArgument(mode, lobby, false, "", roomId).Args));
    EXPECT_TRUE(RunUntil([&partner] { return partner.client->InRoom(); }));
    return partner;
  }

  // The countdown of the run has started.
  bool RunUntilCountdown() {
    return RunUntil([this] { return join_->CurrentMatchingTimer() != nullptr && join_->CurrentMatchingTimer()->IsRunning(); });
  }

  std::size_t ErrorsLogged() const {
    std::size_t errors = 0;
    for (const auto& entry : capture_.Entries()) {
      errors += entry.severity == engine::LogSeverity::Error || entry.severity == engine::LogSeverity::Exception;
    }
    return errors;
  }

  static bool Disconnected() { return !RelayStatics::Client || !RelayStatics::Client->IsConnected(); }

  // Steps until the run is over and the game start it led to has settled.
  void RunToEnd(const async::Task<void>& run) {
    ASSERT_TRUE(RunUntilDone(run, 900));
    RunFrames(20);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
  }
};

TEST_F(JoinGameManagerTest, NoSelectedModeShowsOnlyTheQuitPopupThenTheTitle) {
  data_->local.SelectModeId = 0;
  auto run = join_->QuickMatchingAsync();
  ASSERT_TRUE(RunUntil([this] { return OpenSystemPopup() != nullptr; }));
  EXPECT_EQ(OpenSystemPopup()->messageText->text, Text("ErrorApplicationQuit"));
  EXPECT_FALSE(LoadingOpen());
  OpenSystemPopup()->confirmButton->Click();
  ASSERT_TRUE(RunUntilDone(run));
  ASSERT_TRUE(RunUntil([] { return shell::SceneChanger::CurrentScene() == "TitleScene"; }));
  EXPECT_TRUE(user_->staminaServerChecks.empty());
  EXPECT_TRUE(data_->syncNotices.empty());
  EXPECT_TRUE(rpc_->requests.empty());
  EXPECT_EQ(RelayStatics::Client, nullptr);
}

enum class Arrange { StaminaRefused, CancelWhileSearching, CancelAsGuest, AloneUntilTheEnd, RecordsThrow };

struct Outcome {
  const char* name;
  Arrange arrange;
  const char* toastKey;  // none: no toast
  bool connectedAfter;
  bool failureHandled;  // ended in the failure handler, which logs the error
};

class QuickMatchOutcomeTest : public JoinGameManagerTest, public ::testing::WithParamInterface<Outcome> {};

// How a run that does not start the game ends: the player's message, the
// relay client left as it should be, and neither popup left open.
TEST_P(QuickMatchOutcomeTest, EndsWithItsMessageAndTheRelayClientAsExpected) {
  const Outcome& c = GetParam();
  if (c.arrange == Arrange::StaminaRefused) user_->staminaAnswers = {false};
  if (c.arrange == Arrange::RecordsThrow) data_->syncThrows = std::make_exception_ptr(std::runtime_error("records unavailable"));
  if (c.arrange == Arrange::CancelAsGuest) PartnerHostsRoom();
  if (c.arrange == Arrange::CancelWhileSearching) UseModes(3);

  auto run = StartQuickMatch();
  if (c.arrange == Arrange::CancelWhileSearching) {
    ASSERT_TRUE(RunUntil([this] { return MatchingPopupOpen(); }));
    RunFrames(60);
    Popup().OnClickCancelMatching();
  }
  if (c.arrange == Arrange::CancelAsGuest) {
    ASSERT_TRUE(RunUntilCountdown());
    RunFrames(5);
    Popup().OnClickCancelMatching();
  }
  RunToEnd(run);

  EXPECT_EQ(user_->staminaServerChecks, std::vector<bool>{true});
  EXPECT_EQ(Toast(), c.toastKey ? Text(c.toastKey) : "");
  EXPECT_EQ(!Disconnected(), c.connectedAfter);
  EXPECT_FALSE(MatchingPopupOpen());
  EXPECT_FALSE(LoadingOpen());
  EXPECT_EQ(RelayStatics::CancellationTokenSource, nullptr);
  EXPECT_EQ(M::OnCustomEventCallback().Count(), 0u);
  EXPECT_EQ(ErrorsLogged() > 0, c.failureHandled);
  if (c.arrange == Arrange::RecordsThrow) {
    EXPECT_TRUE(Logged("records unavailable"));
  }
  if (c.arrange == Arrange::StaminaRefused) {
    EXPECT_TRUE(data_->syncNotices.empty());
  }
  if (c.arrange == Arrange::CancelWhileSearching) {
    EXPECT_TRUE(rpc_->requests.empty()) << "the search was over before the cancel";
  }
  EXPECT_EQ(user_->startGameCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, QuickMatchOutcomeTest,
                         ::testing::Values(Outcome{"StaminaRefused", Arrange::StaminaRefused, nullptr, true, false},
                                           Outcome{"CanceledSearch", Arrange::CancelWhileSearching,
                                                   "GameCancelMatchingMsg", false, false},
                                           Outcome{"Canceled", Arrange::CancelAsGuest, "GameCancelMatchingMsg", false,
                                                   false},
                                           Outcome{"NotEnoughUser", Arrange::AloneUntilTheEnd, "CanceledNotEnoughUser",
                                                   false, false},
                                           Outcome{"Exception", Arrange::RecordsThrow, "GameCancelMatchingMsg", false,
                                                   true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FunnelCase {
  const char* name;
  EGameMode mode;
  bool alreadySent;
  std::vector<Funnel> sent;
};

class QuickMatchFunnelTest : public JoinGameManagerTest, public ::testing::WithParamInterface<FunnelCase> {};

// A partner fills the room the player created: the countdown succeeds and the
// master's start event starts the game. First-time steps go out once per
// installation and only for the two playable modes.
TEST_P(QuickMatchFunnelTest, FirstTimeStepsGoOutOncePerInstallation) {
  const FunnelCase& c = GetParam();
  const std::vector<std::string> keys{"IsFirstEasyModeMatchingTry", "IsFirstEasyModeMatchingSuccess",
                                      "IsFirstNormalModeMatchingTry", "IsFirstNormalModeMatchingSuccess"};
  if (c.alreadySent) {
    for (const auto& key : keys) engine::Preferences::SetInt(key, 1);
  }
  auto run = StartQuickMatch(c.mode);
  if (c.mode == EGameMode::EASY || c.mode == EGameMode::NORMAL) {
    ASSERT_TRUE(RunUntilCountdown());
    Partner& partner = AddPartner("player-2");
    ASSERT_TRUE(partner.client->OpJoinRandomRoom(QuickMatchJoin(c.mode)));
  }
  RunToEnd(run);

  EXPECT_EQ(events_->funnels, c.sent);
  for (const Funnel& f : c.sent) EXPECT_EQ(engine::Preferences::GetInt(core::EnumToString(static_cast<data::EFunnelType>(f.id))), 1);
  if (c.mode == EGameMode::EASY || c.mode == EGameMode::NORMAL) {
    EXPECT_EQ(shell::SceneChanger::CurrentScene(), "GameScene");
    EXPECT_EQ(RelayStatics::MaxPlayerCount, 2);
    EXPECT_FALSE(MatchingPopupOpen());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, QuickMatchFunnelTest,
    ::testing::Values(FunnelCase{"EasyFirstTime", EGameMode::EASY, false, {{0, 1250}, {0, 1260}}},
                      FunnelCase{"NormalFirstTime", EGameMode::NORMAL, false, {{0, 1280}, {0, 1290}}},
                      FunnelCase{"EasyAlreadySent", EGameMode::EASY, true, {}},
                      FunnelCase{"OtherMode", static_cast<EGameMode>(3), false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A guest's countdown ends with StopTimer when the master's start event
// arrives: no toast, no disconnect, the room kept. The event's player count
// becomes the session's, and a refused start is asked again at once until
// the backend accepts it.
TEST_F(JoinGameManagerTest, AGuestStartsFromTheMastersEventAndRepeatsARefusedStart) {
  Partner& partner = PartnerHostsRoom();
  user_->startGameCodes = {2000, 2000};
  auto run = StartQuickMatch();
  ASSERT_TRUE(RunUntilCountdown());
  relay::RaiseEventOptions toOthers;
  ASSERT_TRUE(partner.client->OpRaiseEvent(RelayEventCode::GameStart, relay::PropertyValue{std::int32_t{1}}, toOthers, {}));
  RunToEnd(run);

  EXPECT_EQ(RelayStatics::MaxPlayerCount, 1);  // the event's count, not the room's
  EXPECT_EQ(user_->startGameCalls, 3);
  EXPECT_EQ(user_->startGameHadClient, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(log_->Starting("GameStartRpc Success!!").size(), 1u);
  EXPECT_TRUE(Logged("Called gameStart"));
  EXPECT_EQ(shell::SceneChanger::CurrentScene(), "GameScene");
  EXPECT_EQ(Toast(), "");
  ASSERT_FALSE(Disconnected());
  EXPECT_TRUE(RelayStatics::Client->InRoom());
  EXPECT_FALSE(MatchingPopupOpen());
  EXPECT_EQ(RelayStatics::CancellationTokenSource, nullptr);
  EXPECT_EQ(M::OnCustomEventCallback().Count(), 0u);
}

// A run that cannot reach the relay leaves no start handler behind: a later
// private room's start, forwarded by its waiting screen, must start once.
TEST_F(JoinGameManagerTest, AFailedRelayCheckLeavesNoStartHandler) {
  data_->local.SelectModeId = 1;
  M::RegisterRelayClient("player-1");
  server_->RefuseAuthentication(true);
  auto run = join_->QuickMatchingAsync();
  RunToEnd(run);
  EXPECT_EQ(M::OnCustomEventCallback().Count(), 0u);
  EXPECT_FALSE(LoadingOpen());
  EXPECT_FALSE(MatchingPopupOpen());
}

// A start event without a player count changes nothing and does not throw
// through the relay client's dispatch.
TEST_F(JoinGameManagerTest, AStartEventWithoutACountIsIgnored) {
  RelayStatics::MaxPlayerCount = 0;
  relay::EventData event;
  event.Code = RelayEventCode::GameStart;
  event.Content = relay::PropertyValue{std::string("two")};
  EXPECT_NO_THROW(join_->OnCustomEventCallbackEvent(event));
  RunFrames(3);
  EXPECT_EQ(RelayStatics::MaxPlayerCount, 0);
  EXPECT_EQ(user_->startGameCalls, 0);
  EXPECT_NE(shell::SceneChanger::CurrentScene(), "GameScene");
}

// A guest's countdown ticks no time of its own, so any lost connection (not
// only those the relay manager cancels the shared source for) ends it.
TEST_F(JoinGameManagerTest, AGuestWhoseConnectionDropsEndsItsCountdown) {
  for (const auto cause : {relay::DisconnectCause::ServerLogic, relay::DisconnectCause::ClientTimeout}) {
    SCOPED_TRACE(core::EnumToString(cause));
    PartnerHostsRoom();
    const std::size_t disconnectHandlers = M::OnDisconnectEvent().Count();
    auto run = StartQuickMatch();
    ASSERT_TRUE(RunUntilCountdown());
    server_->DropUser("player-1", cause);
    RunToEnd(run);
    EXPECT_EQ(Toast(), Text("GameCancelMatchingMsg"));
    EXPECT_FALSE(MatchingPopupOpen());
    EXPECT_EQ(M::OnCustomEventCallback().Count(), 0u);
    EXPECT_EQ(M::OnDisconnectEvent().Count(), disconnectHandlers);
    partners_.clear();
  }
}

// The manager going while a run waits: the run ends without touching it.
TEST_F(JoinGameManagerTest, ARunOutlivingItsManagerEndsQuietly) {
  PartnerHostsRoom();
  auto run = StartQuickMatch();
  ASSERT_TRUE(RunUntilCountdown());
  engine::SceneManager::DestroyImmediate(*join_);
  ASSERT_TRUE(RunUntilDone(run, 900));
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(M::OnCustomEventCallback().Count(), 0u);
}

// A start the backend keeps refusing is asked for again every time until
// the manager goes.
TEST_F(JoinGameManagerTest, TheRefusedStartLoopEndsWithTheManager) {
  user_->startGameTakesAFrame = true;
  user_->startGameCodes = std::deque<std::int32_t>(100, 2000);
  auto loop = join_->StartLoopStartCheck();
  RunFrames(10);
  EXPECT_GE(user_->startGameCalls, 9);
  EXPECT_FALSE(loop.IsCompleted());
  engine::SceneManager::DestroyImmediate(*join_);
  RunFrames(3);
  EXPECT_TRUE(loop.IsCompletedSuccessfully());
  const int calls = user_->startGameCalls;
  RunFrames(5);
  EXPECT_EQ(user_->startGameCalls, calls);
  EXPECT_TRUE(log_->Starting("GameStartRpc Success!!").empty());
}

// While the countdown runs its source is the shared one, so a lost
// connection ends it; the creator of the room may cancel, a guest may not.
TEST_F(JoinGameManagerTest, TheCountdownPublishesItsSourceAndOnlyTheCreatorSeesCancel) {
  for (const bool asCreator : {true, false}) {
    SCOPED_TRACE(asCreator ? "creator" : "guest");
    if (!asCreator) PartnerHostsRoom();
    auto run = StartQuickMatch();
    ASSERT_TRUE(RunUntilCountdown());
    EXPECT_EQ(RelayStatics::CancellationTokenSource, join_->CurrentMatchingTimer()->CancellationTokenSource());
    EXPECT_EQ(Popup().btnBack->gameObject().activeSelf(), asCreator);
    EXPECT_EQ(Popup().hideButton->gameObject().activeSelf(), asCreator);
    join_->CurrentMatchingTimer()->Cancel();
    RunToEnd(run);
    EXPECT_TRUE(Disconnected());
  }
}

struct RefreshCase {
  const char* name;
  JoinGameManager::RefreshType type;
  const char* code;
  std::vector<std::int32_t> sentTimes;
};

// The room-code refresh sends the current code with the time of its kind;
// without a current code it only logs.
TEST_F(JoinGameManagerTest, RoomCodeRefreshSendsTheTimeOfItsKind) {
  using R = JoinGameManager::RefreshType;
  const std::vector<RefreshCase> cases{{"Default", R::Default, "0427", {35}},
                                       {"ForRoomEnd", R::ForRoomEnd, "0427", {3}},
                                       {"Unknown kind", static_cast<R>(7), "0427", {0}},
                                       {"No current code", R::Default, "", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    codes_->refreshes.clear();
    log_->records.clear();
    RelayStatics::CurrentRoomCode = c.code;
    auto refresh = join_->RefreshRoomCodeSessionTime(c.type);
    ASSERT_TRUE(refresh.IsCompletedSuccessfully());
    std::vector<std::int32_t> times;
    for (const auto& r : codes_->refreshes) {
      EXPECT_EQ(r.code, c.code);
      times.push_back(r.time);
    }
    EXPECT_EQ(times, c.sentTimes);
    EXPECT_EQ(log_->Starting("Code is null or empty").size(), c.sentTimes.empty() ? 1u : 0u);
  }
}

// The deletion acts on the current code, or on a code passed explicitly,
// and leaves the current one as it was. A failing refresh is logged, a
// failing deletion is not.
TEST_F(JoinGameManagerTest, RoomCodeDeletionAndFailures) {
  RelayStatics::CurrentRoomCode = "";
  ASSERT_TRUE(join_->DeleteRoomCode().IsCompletedSuccessfully());
  EXPECT_TRUE(codes_->deletes.empty());
  EXPECT_EQ(log_->Starting("Code is null or empty").size(), 1u);

  ASSERT_TRUE(join_->DeleteRoomCode("5555").IsCompletedSuccessfully());
  RelayStatics::CurrentRoomCode = "0427";
  codes_->failWith = std::make_exception_ptr(std::runtime_error("backend gone"));
  ASSERT_TRUE(join_->DeleteRoomCode().IsCompletedSuccessfully());
  ASSERT_EQ(codes_->deletes.size(), 2u);
  EXPECT_EQ(codes_->deletes[0].code, "5555");
  EXPECT_EQ(codes_->deletes[1].code, "0427");
  EXPECT_EQ(RelayStatics::CurrentRoomCode, "0427");
  EXPECT_TRUE(log_->Starting("IRefreshRoomCodeSessionTimeRpc").empty());

  ASSERT_TRUE(join_->RefreshRoomCodeSessionTime(JoinGameManager::RefreshType::Default).IsCompletedSuccessfully());
  EXPECT_EQ(log_->Starting("IRefreshRoomCodeSessionTimeRpc|RefreshRoomCodeSessionTime").size(), 1u);
}

// The reservation goes through the wrapped call with the loading popup and
// answers what the backend answered.
TEST_F(JoinGameManagerTest, CreateRoomUsesTheLoadingCall) {
  rpc_->Script(0, "backend-room-9");
  auto created = join_->CreateRoom(CreateRoomRequest{EGameMode::NORMAL, true});
  ASSERT_TRUE(created.IsCompletedSuccessfully());
  EXPECT_EQ(created.Result().roomId, "backend-room-9");
  EXPECT_EQ(rpc_->withLoading, std::vector<std::size_t>{0});
  ASSERT_EQ(rpc_->requests.size(), 1u);
  EXPECT_EQ(rpc_->requests[0].gameMode, EGameMode::NORMAL);
  EXPECT_TRUE(rpc_->requests[0].isPrivate);
}

}  // namespace
}  // namespace bc::match::test
