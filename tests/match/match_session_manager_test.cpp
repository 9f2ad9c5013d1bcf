/*
 * Drives one session manager through registration, connection, room events and game start, against
 * a scripted server, with a second client as the other room member where one is needed. A typical
 * test registers a client, starts a task or raises an event, then steps frames until the task or a
 * condition settles, and finally reads the outcome. The manager's static events, its shared
 * pending tasks and the RelayStatics fields are what the tests arrange and inspect, so the order
 * of steps matters: a client is registered before it connects, and both clients are in the room
 * before events are raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/match_session_manager.h"
#include "match/match_session_state.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/object.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/Common/global_statics.h"
#include "shell/Scene/client_scenes.h"
#include "shell/Scene/scene_changer.h"
#include "shell/System/match_session_port.h"
#include "tests/match/match_fixture.h"
#include "tests/platform/sim_framework/toy_game.h"

namespace bc::match::test {
namespace {

using relay::DisconnectCause;
using M = MatchSessionManager;

class MatchSessionManagerTest : public MatchFixture {
 protected:
  // The partner makes the room (and so is its master); the manager's client joins it.
  Partner& MeetInRoomOfPartner() {
    // The checks here are EXPECT because a gtest ASSERT returns without a value and cannot compile
    // in a function that returns Partner&. A failed step is therefore reported, but the helper
    // carries on and still returns the partner.
    EXPECT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
    Partner& partner = AddPartner("player-2");
    relay::EnterRoomArgs args;
    args.RoomName = "room-1";
    args.Options.MaxPlayers = 2;
    EXPECT_TRUE(partner.client->OpCreateRoom(args));
    // The partner has to be inside before the manager's client joins, since the join below names a
    // room that must already exist. MaxPlayers of 2 leaves exactly one place for it.
    EXPECT_TRUE(RunUntil([&partner] { return partner.client->InRoom(); }));
    EXPECT_TRUE(RelayStatics::Client->OpJoinRoom(args));
    EXPECT_TRUE(RunUntil([] { return RelayStatics::Client->InRoom(); }));
    return partner;
  }

  // Raises an event to everyone in the room, the sender included.
  static void Raise(relay::RelayClient& client, std::uint8_t code, const relay::PropertyValue& content) {
    // The dispatch test relies on the sender being a receiver: an event raised by the manager's
    // own client comes back to the manager as one from a member who is not the master.
    EXPECT_TRUE(client.OpRaiseEvent(code, content, {relay::ReceiverGroup::All}, {}));
  }
};

TEST_F(MatchSessionManagerTest, SecondInstanceDestroysItsOwnObjectAndKeepsTheFirst) {
  auto& second = engine::SceneManager::DontDestroyOnLoadScene().CreateGameObject("Another");
  second.AddComponent<MatchSessionManager>();
  // The plain reference dangles once the object is destroyed, so the test keeps an ObjectRef,
  // which can still be tested after the frame and then reads false.
  const engine::ObjectRef<engine::GameObject> secondRef(&second);
  RunFrames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(M::Instance(), manager_);
  EXPECT_EQ(RelayStatics::RuntimeConfig.SimulationConfig.Path, fw::DefaultConfigs::Get().SimulationConfig);
  EXPECT_EQ(RelayStatics::RuntimeConfig.SystemsConfig.Path, fw::DefaultConfigs::Get().SystemsConfig);
  // The first still services the client.
  EXPECT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
}

TEST_F(MatchSessionManagerTest, RegistrationCarriesIdentityAndTokenWithoutLoggingIt) {
  // A missing token and a wrong one are both refused. The later "forged" registration passes
  // through this same check and ends in InvalidAuthentication.
  server_->SetAuthValidator([](const relay::AuthValues& values) {
    const auto token = values.Parameters.find("token");
    return token != values.Parameters.end() && token->second == "access-token";
  });
  // Set before registering, because the client's AppVersion is expected to carry this display
  // string.
  shell::GlobalStatics::VersionDisplay = "v1.4.0 (812)";
  EXPECT_EQ(RegisterAndConnect("player-1", "us"), DisconnectCause::None);
  const auto& client = *RelayStatics::Client;
  ASSERT_NE(client.Settings(), nullptr);
  EXPECT_EQ(client.Settings()->AppVersion, "v1.4.0 (812)");
  EXPECT_EQ(client.Settings()->FixedRegion, "us");
  EXPECT_EQ(client.Settings()->AppId, RelayServerSettings::Get().AppSettings.AppId);
  EXPECT_EQ(client.UserId(), "player-1");
  EXPECT_EQ(client.GetAuthValues().UserId, "player-1");
  EXPECT_EQ(client.GetAuthValues().Parameters.at("token"), "access-token");
  EXPECT_EQ(client.NickName(), "Tester");
  EXPECT_TRUE(Logged("player-1"));
  EXPECT_FALSE(Logged("access-token"));

  // Anyone can claim a user id; a token the backend did not hand out is refused.
  shell::RegisterClientScenes();
  // Swapped before the next registration so that the new client picks up the other token. The
  // scenes are registered first because a refused authentication leads to the title scene.
  RelayAuthTokenSource::Set(std::make_shared<testsupport::FixedTokenSource>("forged"));
  EXPECT_EQ(RegisterAndConnect("player-1"), DisconnectCause::InvalidAuthentication);
  EXPECT_FALSE(Logged("forged"));
}

TEST_F(MatchSessionManagerTest, OperationsNeedARegisteredClient) {
  // Neither call throws by itself: the error is stored in the returned task and surfaces at
  // Result(). No frame runs in between, so the check for a client has to happen before any waiting
  // starts.
  for (auto task : {M::Connect(""), M::ReConnect("")}) {
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), core::InvalidOperationException);
  }
  EXPECT_TRUE(M::ReconnectedCheck("").IsFaulted());
}

TEST_F(MatchSessionManagerTest, ConnectOnAConnectedClientAnswersAtOnceAndLeavesThePendingOne) {
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  // Plants a connection that nothing here settles. Connect has to answer None from the client's
  // state alone, without completing or replacing this one.
  const auto pending = M::Shared().NewPendingConnection();
  const auto again = M::Connect("");
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_EQ(again.Result(), DisconnectCause::None);
  EXPECT_FALSE(pending.IsCompleted());
}

// A loss with a connection and a join pending settles both and the shared
// state; the cause decides whether the matching waits end and whether the
// player goes back to the title.
TEST_F(MatchSessionManagerTest, DisconnectReactionByCause) {
  // One row per kind of loss. sourceCancelled tells whether the loss cancels and clears the shared
  // cancellation source; when it is false, the source must still be in place and not cancelled.
  struct Case {
    const char* name;
    DisconnectCause expected;
    // Leaves the client connecting or connected, and makes the server end the connection.
    std::function<void()> lose;
    bool sourceCancelled;
    bool toTitle;
  };
  const std::vector<Case> cases{
      {"dropped", DisconnectCause::Exception,
       [this] {
         EXPECT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
         server_->DropUser("player-1", DisconnectCause::Exception);
       },
       true, false},
      {"unknown region", DisconnectCause::InvalidRegion, [] { M::RegisterRelayClient("player-1"); },
       false, false},
      // Last: it leaves the title scene loaded.
      {"refused", DisconnectCause::InvalidAuthentication,
       [this] {
         server_->RefuseAuthentication(true);
         M::RegisterRelayClient("player-1");
       },
       false, true},
  };
  shell::RegisterClientScenes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.lose();
    // Only the InvalidRegion row connects with a region name, one the server does not know. For
    // the dropped row the value goes unused, as that client is still connected and takes the
    // pending connection instead.
    const std::string region = c.expected == DisconnectCause::InvalidRegion ? "nowhere" : "";
    // A dropped client is connected already: its connection is pending as a reconnect would leave it.
    auto connection = RelayStatics::Client->IsConnected() ? M::Shared().NewPendingConnection() : M::Connect(region);
    auto join = M::Shared().NewPendingJoin();
    RelayStatics::CancellationTokenSource = std::make_shared<async::CancellationTokenSource>();
    // The token is taken out now because a cancelling loss also resets the shared pointer, after
    // which the source could no longer be asked.
    const auto token = RelayStatics::CancellationTokenSource->Token();
    // The room code and the rejoin flag are given non-default values so that the checks below
    // prove a reset and not merely an untouched default.
    RelayStatics::CurrentRoomCode = "10042";
    M::Shared().isRejoin = true;
    std::vector<DisconnectCause> raised;
    // The id is kept for the removal at the end of the pass: the handler writes to a vector that
    // lives for one pass only, and left subscribed it would write to a dead one in the next case.
    const auto id = M::OnDisconnectEvent().Add([&raised](DisconnectCause cause) { raised.push_back(cause); });

    ASSERT_TRUE(RunUntilDone(connection));
    // The extra frames give a second event or a scene change time to appear, so the comparison
    // with a one-element list shows that the cause was raised exactly once.
    RunFrames(10);
    EXPECT_EQ(connection.Result(), c.expected);
    EXPECT_EQ(raised, std::vector<DisconnectCause>{c.expected});
    ASSERT_TRUE(join.IsCompleted());
    EXPECT_FALSE(join.Result().IsSuccess);
    EXPECT_EQ(join.Result().ErrorCode, -1);
    EXPECT_FALSE(M::Shared().tcsJoinRoom.has_value());
    EXPECT_FALSE(M::Shared().connectTaskSource.has_value());
    EXPECT_EQ(RelayStatics::CurrentRoomCode, "");
    EXPECT_FALSE(M::IsRejoin());
    EXPECT_EQ(token.IsCancellationRequested(), c.sourceCancelled);
    // A cancelled source must also be gone: for "dropped" the pointer is null, for the other two
    // rows it is still set.
    EXPECT_EQ(RelayStatics::CancellationTokenSource != nullptr, !c.sourceCancelled);
    EXPECT_EQ(shell::SceneChanger::CurrentScene() == "TitleScene", c.toTitle);

    M::OnDisconnectEvent().Remove(id);
    // The server and the shared source outlive the pass, so both are put back before the next case
    // arranges its own loss.
    server_->RefuseAuthentication(false);
    RelayStatics::CancellationTokenSource.reset();
  }
}

TEST_F(MatchSessionManagerTest, ReConnectWaitsTwoSecondsAndStartsOverAfterAnUnknownRegion) {
  M::RegisterRelayClient("player-1");
  auto first = M::Connect("nowhere");
  ASSERT_TRUE(RunUntilDone(first));
  ASSERT_EQ(first.Result(), DisconnectCause::InvalidRegion);

  auto reconnect = M::ReConnect("kr");
  // This check holds only while a frame is shorter than 2 s / 110, about 18 ms. With a longer step
  // the wait would be over before the frames are, and the test would fail without any change in
  // the manager.
  RunFrames(110);
  EXPECT_FALSE(reconnect.IsCompleted()) << "reconnected before the two-second wait";
  ASSERT_TRUE(RunUntilDone(reconnect));
  EXPECT_EQ(reconnect.Result(), DisconnectCause::None);
  EXPECT_TRUE(RelayStatics::Client->IsConnected());
  // The region comes from the ReConnect argument; the earlier "nowhere" must not be carried over.
  EXPECT_EQ(RelayStatics::Client->CloudRegion(), "kr");
}

TEST_F(MatchSessionManagerTest, ARefusedReconnectConnectsAfresh) {
  // Never connected: there is nothing to reconnect to, and the client says no.
  M::RegisterRelayClient("player-1");
  auto reconnect = M::ReConnect("us");
  ASSERT_TRUE(RunUntilDone(reconnect));
  EXPECT_EQ(reconnect.Result(), DisconnectCause::None);
  // The fallback connection uses the region handed to ReConnect, although the refused attempt
  // never reached a server.
  EXPECT_EQ(RelayStatics::Client->CloudRegion(), "us");
}

TEST_F(MatchSessionManagerTest, ReconnectedCheckByState) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool expected;
  };
  // The expected value is true where the check can end with a connected client: already connected,
  // registered but never connected, or dropped. A client in the middle of joining is answered with
  // false. Each row registers a new client, so no state carries over from the row before.
  const std::vector<Case> cases{
      {"connected", [this] { RegisterAndConnect("player-1"); }, true},
      {"peer created", [] { M::RegisterRelayClient("player-1"); }, true},
      {"disconnected",
       [this] {
         RegisterAndConnect("player-1");
         server_->DropUser("player-1", DisconnectCause::ServerTimeout);
         // Waits until the client itself has noticed the drop; otherwise the check could start
         // while the state still reads as connected.
         EXPECT_TRUE(RunUntil([] { return RelayStatics::Client->State() == relay::ClientState::Disconnected; }));
       },
       true},
      {"joining",
       [this] {
         RegisterAndConnect("player-1");
         // No frames run after this call, which keeps the client in Joining when the check begins.
         EXPECT_TRUE(RelayStatics::Client->OpJoinRandomRoom({}));
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    // Read before the check, because the frames that complete the check can also move the join
    // forward and change the state.
    const auto stateBefore = RelayStatics::Client->State();
    auto check = M::ReconnectedCheck("");
    ASSERT_TRUE(RunUntilDone(check));
    EXPECT_EQ(check.Result(), c.expected);
    if (c.expected) {
      EXPECT_TRUE(RelayStatics::Client->IsConnected());
    } else {
      EXPECT_EQ(stateBefore, relay::ClientState::Joining);
      EXPECT_TRUE(Logged("Joining"));
    }
  }
}

TEST_F(MatchSessionManagerTest, ReRegistrationLeavesTheOldClientDeaf) {
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  // Keeps hold of the replaced client after RelayStatics::Client has moved on, so that it can
  // still be serviced and inspected.
  const auto old = RelayStatics::Client;
  int disconnects = 0;
  M::OnDisconnectEvent().Add([&disconnects](DisconnectCause) { ++disconnects; });

  M::RegisterRelayClient("player-2");
  ASSERT_NE(RelayStatics::Client, old);
  // The old client is serviced by hand so that a disconnect it still has to report would be
  // delivered now; the counter staying at 0 shows that it no longer reaches the manager.
  for (int i = 0; i < 5; ++i) old->Service();
  RunFrames(5);
  EXPECT_FALSE(old->IsConnected());
  EXPECT_EQ(disconnects, 0) << "the replaced client still reaches the manager";
  EXPECT_EQ(RelayStatics::Client->UserId(), "player-2");
}

TEST_F(MatchSessionManagerTest, ReRegistrationEndsWhatWaitedOnTheOldClient) {
  M::RegisterRelayClient("player-1");
  auto connecting = M::Connect("kr");
  M::RegisterRelayClient("player-2");
  // No frame runs between the registration and this check, so registering must itself settle the
  // old connection before it returns. The join further down is held to the same rule.
  ASSERT_TRUE(connecting.IsCompleted());
  EXPECT_EQ(connecting.Result(), DisconnectCause::Exception);

  ASSERT_EQ(RegisterAndConnect("player-3"), DisconnectCause::None);
  auto joining = M::JoinRoomAsync(data::EGameMode::EASY, "0042");
  M::RegisterRelayClient("player-4");
  ASSERT_TRUE(joining.IsCompleted());
  // A join cut off this way yields an ordinary fail result rather than a faulted task, so its
  // caller can read it without catching.
  EXPECT_EQ(joining.Result(), M::CreateFailResult(false));
}

TEST_F(MatchSessionManagerTest, StartEventsKeepThePresenterSubscribedOnce) {
  Partner& master = MeetInRoomOfPartner();
  int starts = 0;
  M::OnCustomEventCallback().Add([&starts](const relay::EventData& event) { starts += event.Code == 0; });
  // Other handlers may be subscribed already, so the test compares with this baseline. Two starts
  // must raise the count by one in total; with one handler per start, a single loss would reach
  // the presenter twice.
  const auto before = M::OnDisconnectEvent().Count();

  Raise(*master.client, RelayEventCode::GameStart, std::int32_t{1});
  Raise(*master.client, RelayEventCode::GameStart, std::int32_t{1});
  ASSERT_TRUE(RunUntil([&starts] { return starts == 2; }));
  EXPECT_EQ(M::OnDisconnectEvent().Count(), before + 1);
  EXPECT_NE(M::Shared().errorPresenterDisconnectHandler, 0u);
}

// Only codes 0 and 1 reach the handlers, and a start only from the room's
// master with a start value of 1 or 2.
TEST_F(MatchSessionManagerTest, EventDispatchBySenderCodeAndContent) {
  Partner& master = MeetInRoomOfPartner();
  std::vector<relay::EventData> heard;
  M::OnCustomEventCallback().Add([&heard](const relay::EventData& event) { heard.push_back(event); });
  struct Case {
    const char* name;
    bool fromMaster;
    std::uint8_t code;
    relay::PropertyValue content;
    bool delivered;
  };
  // Content is checked by type as well as value: the integer 1 from the master passes, the text
  // "1" does not. Code 1 is looser, as it is delivered from either sender and with content 0.
  const std::vector<Case> cases{
      {"start, master, 1", true, 0, std::int32_t{1}, true},
      {"start, master, 2", true, 0, std::int32_t{2}, true},
      {"start, master, 3", true, 0, std::int32_t{3}, false},
      {"start, master, 0", true, 0, std::int32_t{0}, false},
      {"start, master, text", true, 0, std::string("1"), false},
      {"start, member", false, 0, std::int32_t{1}, false},
      {"match start, master", true, 1, std::int32_t{0}, true},
      {"match start, member", false, 1, std::int32_t{0}, true},
      {"code 2", true, 2, std::int32_t{1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    const auto subscribedBefore = M::OnDisconnectEvent().Count();
    // The marker that follows has code 1, which passes from either sender. Once it is heard, an
    // event missing from the list was ignored and is not merely late.
    Raise(c.fromMaster ? *master.client : *RelayStatics::Client, c.code, c.content);
    // A marker from the same sender arrives after the event under test.
    Raise(c.fromMaster ? *master.client : *RelayStatics::Client, 1, std::string("marker"));
    ASSERT_TRUE(RunUntil([&heard] {
      return !heard.empty() && heard.back().Content == relay::PropertyValue(std::string("marker"));
    }));
    // Two entries are the event and its marker; one is the marker alone. For "start, master, 3"
    // only the marker may arrive.
    ASSERT_EQ(heard.size(), c.delivered ? 2u : 1u);
    if (c.delivered) {
      EXPECT_EQ(heard.front().Code, c.code);
      EXPECT_EQ(heard.front().Content, c.content);
    }
    if (!c.delivered && c.code == 0) {
      EXPECT_EQ(M::OnDisconnectEvent().Count(), subscribedBefore) << "an ignored start subscribed the presenter";
    }
  }
}

TEST_F(MatchSessionManagerTest, RoomPlayersFollowEntriesAndDeparturesAndASecondHidesCancel) {
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  relay::EnterRoomArgs args;
  args.RoomName = "room-1";
  args.Options.MaxPlayers = 2;
  ASSERT_TRUE(RelayStatics::Client->OpCreateRoom(args));
  ASSERT_TRUE(RunUntil([] { return RelayStatics::Client->InRoom(); }));
  // The list is seeded by hand with the local player, so the partner's entry must bring it to 2
  // and the departure back to 1.
  RelayStatics::ListRoomPlayer = {*RelayStatics::Client->LocalPlayer()};
  std::vector<std::string> entered;
  std::vector<std::string> left;
  M::OnPlayerEnteredRoomEvent().Add([&entered](const relay::RelayPlayer& p) { entered.push_back(p.UserId); });
  M::OnPlayerLeftRoomEvent().Add([&left](const relay::RelayPlayer& p) { left.push_back(p.UserId); });

  Partner& partner = AddPartner("player-2");
  ASSERT_TRUE(partner.client->OpJoinRoom(args));
  ASSERT_TRUE(RunUntil([&entered] { return !entered.empty(); }));
  EXPECT_EQ(entered, std::vector<std::string>{"player-2"});
  ASSERT_EQ(RelayStatics::ListRoomPlayer.size(), 2u);
  EXPECT_EQ(popup_->setCancelButton, std::vector<bool>{false});

  auto leave = partner.client->LeaveRoomAsync(false);
  ASSERT_TRUE(RunUntil([&left] { return !left.empty(); }));
  EXPECT_EQ(left, std::vector<std::string>{"player-2"});
  ASSERT_EQ(RelayStatics::ListRoomPlayer.size(), 1u);
  EXPECT_EQ(RelayStatics::ListRoomPlayer.front().UserId, "player-1");
}

TEST_F(MatchSessionManagerTest, TheShellsDisconnectLeavesTheRoomAndDisconnects) {
  MeetInRoomOfPartner();
  // Goes through the shell's port instead of the manager, so the test also covers the link between
  // the two.
  auto disconnect = shell::MatchSessionPort::DisconnectAsync();
  ASSERT_TRUE(RunUntilDone(disconnect));
  EXPECT_TRUE(disconnect.IsCompletedSuccessfully());
  EXPECT_FALSE(RelayStatics::Client->InRoom());
  EXPECT_EQ(RelayStatics::Client->State(), relay::ClientState::Disconnected);
  // The client stays registered and can connect again.
  auto again = M::Connect("");
  ASSERT_TRUE(RunUntilDone(again));
  EXPECT_EQ(again.Result(), DisconnectCause::None);
}

// A started game is recorded for a later reconnection and hides the open
// matching popup's cancel button; only a resynchronised start marks a
// rejoin, and a paused game is left alone.
TEST_F(MatchSessionManagerTest, GameStartRecordsTheRunAndOnlyAResyncMarksARejoin) {
  // The room is needed although the game runs locally: the reconnect record takes its room name
  // and region from the relay client.
  MeetInRoomOfPartner();
  const auto simulation = std::make_shared<const fw::Simulation>(fw::toy::MakeSchema(), fw::toy::MakeSystems());
  const auto localRun = [&simulation] {
    fw::StartArgs args;
    args.ClientId = "player-1";
    args.RuntimeConfig = core::Json{{"Seed", 7}};
    args.Mode = fw::GameMode::Local;
    // Captures the shared pointer by value, so the simulation stays alive inside the arguments
    // however long the runner keeps them.
    args.Factory = [simulation] { return simulation; };
    return args;
  };
  auto fresh = fw::SessionRunner::StartAsync(localRun());
  ASSERT_TRUE(fresh.IsCompletedSuccessfully());
  EXPECT_FALSE(M::IsRejoin());
  EXPECT_TRUE(Logged("isResync : False"));
  EXPECT_EQ(popup_->setCancelButtonIfOpen, std::vector<bool>{false});
  const auto record = fw::ReconnectInformation::Load();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->UserId, "player-1");
  EXPECT_EQ(record->RoomName, "room-1");
  EXPECT_EQ(record->Region, RelayStatics::Client->CloudRegion());

  RunFrames(12);
  fw::StartArgs resumed = localRun();
  // The state has to be serialized before ShutdownAll ends the session it is read from. Starting
  // with this data is what makes the second run a resync, where the first, without it, logs False.
  resumed.FrameData = fresh.Result()->GetGame()->GetSession().SerializeVerified();
  resumed.InitialTick = 12;
  ASSERT_TRUE(fw::SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  ASSERT_TRUE(fw::SessionRunner::StartAsync(std::move(resumed)).IsCompletedSuccessfully());
  EXPECT_TRUE(M::IsRejoin());
  EXPECT_TRUE(Logged("isResync : True"));
  // The list holds one entry per call, so the second false comes from the resynchronised start:
  // both kinds of start hide the button.
  EXPECT_EQ(popup_->setCancelButtonIfOpen, (std::vector<bool>{false, false}));
  ASSERT_TRUE(fw::SessionRunner::ShutdownAll().IsCompletedSuccessfully());

  // A game the runner has not let go yet is paused.
  M::Shared().isRejoin = false;
  // This session is built directly, without the runner, so the manager is told of the start by
  // hand. The rejoin flag staying false and the popup list staying at 2 entries show that it
  // returned early.
  fw::Session session(*simulation, fw::SessionConfig{});
  fw::Game paused(session, 0);
  manager_->OnGameStarted(paused, true);
  EXPECT_TRUE(Logged("GameStart but session is paused"));
  EXPECT_FALSE(M::IsRejoin());
  EXPECT_EQ(popup_->setCancelButtonIfOpen.size(), 2u);
}

TEST_F(MatchSessionManagerTest, DateWindow) {
  // Fixes the present at noon so that the rows can sit one second to either side of it.
  time_->Set(core::DateTime::Create(2026, 3, 1, 12, 0, 0, 0, core::DateTimeKind::Utc));
  struct Case {
    std::vector<std::string> dates;
    bool valid;
  };
  // No dates means no limit, one date is an end, and two are a start and an end that both count as
  // inside. At 12:00:00, a lone 11:59:59 is over, while a window opening at 12:00:01 has not
  // begun. Among the dates that count, one that cannot be parsed makes the result false.
  const std::vector<Case> cases{
      {{}, true},
      {{"2026-03-01 11:59:59"}, false},
      {{"2026-03-01 12:00:01"}, true},
      {{"next spring"}, false},
      {{"2026-03-01 12:00:00", "2026-04-01"}, true},  // opens exactly now
      {{"2026-02-01", "2026-03-01 12:00:00"}, true},  // closes exactly now
      {{"2026-03-01 12:00:01", "2026-04-01"}, false},
      {{"2026-02-01", "2026-03-01 11:59:59"}, false},
      {{"2026-02-01", "soon"}, false},
      {{"later", "2026-04-01"}, false},
      {{"2026-02-01", "2026-04-01", "2020-01-01"}, true},  // only the first two count
  };
  for (const auto& c : cases) {
    std::string joined;
    // The brackets keep the dates apart in a failure message, where the cases have no names of
    // their own.
    for (const auto& d : c.dates) joined += "[" + d + "]";
    EXPECT_EQ(M::IsDateValid(c.dates), c.valid) << joined;
  }
}

}  // namespace
}  // namespace bc::match::test
