/*
 * Drives the session manager against the relay server of the fixture: starting a run, resuming it
 * from a stored frame, rejoining a room and the one-player tutorial. A test first enters a room,
 * lets a partner join and ask for the start, then steps the engine until the manager's task ends.
 * The outcome is read from RelayStatics, which holds the client, the runner and the configuration
 * for the whole process. Whether a run begins at tick zero or at the stored frame depends on the
 * partner being active in the room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/game_exception.h"
#include "match/match_session_manager.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/run_simulation.h"
#include "match/simulation_snapshot_utils.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/relay/relay_communicator.h"
#include "platform/sim_runner/session_runner.h"
#include "tests/match/snapshot_fixture.h"

namespace bc::match::test {
namespace {

using M = MatchSessionManager;
using relay::DisconnectCause;
using relay::PropertyKey;
using relay::PropertyValue;

// The whole result a failed join or rejoin must equal. IsRejoin still tells which of the two was
// tried.
JoinRoomResult Failed(bool isRejoin) {
  JoinRoomResult result;
  result.IsSuccess = false;
  result.ErrorCode = -1;
  result.IsRejoin = isRejoin;
  return result;
}

// Adds the steps of a start for two to the snapshot fixture. A partner has to ask for the run
// before StartRunOfTwo is stepped, and a snapshot can only be stored while the manager's client is
// in a room.
class SessionStartTest : public SnapshotFixture {
 protected:
  // The partner "player-b" joins the manager's code room by name and asks
  // the plugin to start a run of two.
  Partner& PartnerJoinsAndAsksToStart() {
    Partner& partner = AddPartner("player-b");
    relay::EnterRoomArgs byName;
    // A code room's name is the mode's number followed by the code: mode 1 and code 0427 give
    // 10427.
    byName.RoomName = "10427";
    EXPECT_TRUE(partner.client->OpJoinRoom(byName));
    // Waits on the manager's own view of the room, so that the request for two players goes out
    // when its client already counts both.
    EXPECT_TRUE(RunUntil([] { return RelayStatics::Client->CurrentRoom()->PlayerCount() == 2; }));
    partnerLink_ = std::make_unique<relay::RelayCommunicator>(*partner.client);
    partnerLink_->RequestStart(2, std::nullopt);
    return partner;
  }

  // A verified frame of the battle at `number`, stored for the current room.
  std::vector<std::byte> StoreBattleSnapshotAt(std::int32_t number) {
    // The frame is never stepped, only given its number. The number must be a multiple of 150,
    // such as 300, or the save below stores nothing.
    auto frame = RunSimulation::Get()->NewRun({RoomSeed(), 2, 60}, core::Json::object());
    frame->Number = number;
    SimulationSnapshotUtils::OnSaveLocalFrameSnapshot(RelayStatics::Client.get(), frame.get());
    // The same bytes a resumed run must carry as its FrameData.
    return frame->Serialize();
  }

  // Starts the run of two and steps until its start ends either way.
  async::Task<void> StartRunOfTwo() {
    // The task is handed back whether it succeeded or failed; the caller checks which.
    auto start = manager_->StartSessionRunner(fw::GameMode::Multiplayer, 2);
    EXPECT_TRUE(RunUntilDone(start, 20 * 60));
    return start;
  }

  // Outlives the helper that makes it, as the partner keeps talking through it. Being a member of
  // the derived class, it is destroyed before the partners of the base fixture, over whose client
  // it was made.
  std::unique_ptr<relay::RelayCommunicator> partnerLink_;
};

TEST_F(SessionStartTest, StartingWithoutARoomIsAGameException) {
  ASSERT_EQ(RegisterAndConnect("player-a"), DisconnectCause::None);
  // The refusal comes through the task and not from the call: the task merely has to end, and
  // Result() throws what it holds.
  auto start = manager_->StartSessionRunner(fw::GameMode::Multiplayer, 2);
  ASSERT_TRUE(RunUntilDone(start));
  EXPECT_THROW(start.Result(), GameException);
  EXPECT_EQ(RelayStatics::Runner, nullptr);
}

// The running one still talks through the communicator a new start would replace.
TEST_F(SessionStartTest, AStartWhileARunGoesIsRefused) {
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  PartnerJoinsAndAsksToStart();
  ASSERT_TRUE(StartRunOfTwo().IsCompletedSuccessfully());
  // Kept to show that the refused start leaves the very same runner in place.
  fw::SessionRunner* running = RelayStatics::Runner;
  auto again = manager_->StartSessionRunner(fw::GameMode::Multiplayer, 2);
  ASSERT_TRUE(RunUntilDone(again));
  EXPECT_THROW(again.Result(), core::InvalidOperationException);
  EXPECT_EQ(RelayStatics::Runner, running);
  // A few more frames prove that the first run still steps after the refusal.
  RunFrames(5);
  EXPECT_TRUE(running->IsRunning());
}

// The manager going shuts the runners down before it frees the relay link
// they send through.
TEST_F(SessionStartTest, TheManagerGoingShutsTheRunDownFirst) {
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  PartnerJoinsAndAsksToStart();
  ASSERT_TRUE(StartRunOfTwo().IsCompletedSuccessfully());
  ASSERT_NE(fw::SessionRunner::Default(), nullptr);
  // Destruction happens inside this call, so the checks below hold before another frame is run.
  engine::SceneManager::DestroyImmediate(manager_->gameObject());
  manager_ = nullptr;  // gone: the fixture must not look at it again
  EXPECT_EQ(fw::SessionRunner::Default(), nullptr);
  EXPECT_EQ(RelayStatics::Runner, nullptr);
  RunFrames(5);  // no runner steps over the freed link
}

// The run's configuration comes from the room alone, and with the partner
// active a stored snapshot of the same room is not used.
TEST_F(SessionStartTest, WithThePartnerActiveTheRunStartsAtTickZeroFromTheRoomsConfiguration) {
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  PartnerJoinsAndAsksToStart();
  StoreBattleSnapshotAt(300);
  // Proves that the stored frame would load, so the start at tick 0 is due to the active partner
  // and not to a bad snapshot.
  ASSERT_TRUE(SimulationSnapshotUtils::TryLoadSnapshot(RelayStatics::Client.get()).Ok);

  auto start = StartRunOfTwo();
  ASSERT_TRUE(start.IsCompletedSuccessfully());
  ASSERT_NE(RelayStatics::Runner, nullptr);
  const fw::StartArgs& args = RelayStatics::Runner->Args();
  EXPECT_EQ(args.InitialTick, 0);
  EXPECT_FALSE(args.FrameData.has_value());
  EXPECT_EQ(args.ClientId, "player-a");
  EXPECT_EQ(args.PlayerCount, 2);
  EXPECT_EQ(args.SessionConfig.ChecksumInterval, 0);
  EXPECT_EQ(args.StartGameTimeout, std::chrono::seconds(15));
  // Parsed from the arguments the runner was given, so these checks cover what the run really
  // starts from.
  const auto config = sim::RuntimeConfig::FromJson(args.RuntimeConfig);
  EXPECT_EQ(config.Seed, RoomSeed());
  EXPECT_EQ(config.gameModeId, data::EGameMode::EASY);
  EXPECT_EQ(config.Map.Path, "Resources/Map/Arena");
  EXPECT_EQ(config.stageIndex, 0);
  EXPECT_TRUE(Logged("CustomProperties GameMode : 1"));
  EXPECT_TRUE(Logged("seed = " + std::to_string(RoomSeed())));
}

TEST_F(SessionStartTest, AloneInTheRoomTheRunResumesFromTheStoredFrame) {
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  Partner& partner = PartnerJoinsAndAsksToStart();
  // Leaving as inactive keeps the partner's seat, which is what makes the manager alone in a room
  // of two.
  auto leave = partner.client->LeaveRoomAsync(/*becomeInactive=*/true);
  ASSERT_TRUE(RunUntilDone(leave));
  // An inactive player stays in the list, so the size remains 2 and the flag alone shows the
  // leave. Without this wait the start could still see an active partner.
  ASSERT_TRUE(RunUntil([] { return RelayStatics::Client->CurrentRoom()->Players().size() == 2 &&
                                   std::any_of(RelayStatics::Client->CurrentRoom()->Players().begin(),
                                               RelayStatics::Client->CurrentRoom()->Players().end(),
                                               [](const auto& p) { return p.second.IsInactive; }); }));
  const auto stored = StoreBattleSnapshotAt(300);

  auto start = StartRunOfTwo();
  ASSERT_NE(RelayStatics::Runner, nullptr);
  const fw::StartArgs& args = RelayStatics::Runner->Args();
  EXPECT_EQ(args.InitialTick, 300);
  ASSERT_TRUE(args.FrameData.has_value());
  // Compared byte for byte, so the frame reaches the runner just as it was stored.
  EXPECT_EQ(*args.FrameData, stored);
  EXPECT_TRUE(start.IsCompletedSuccessfully());
}

// A device restarted after frame 300, with its partner gone inactive, goes
// on from the stored frame exactly as a run that never stopped.
TEST_F(SessionStartTest, ARestartedDeviceAloneResumesFromTheStoredFrameAsAReferenceRunWithThePartnerIdle) {
  // The manager is device B; the partner, device A, runs its own runner
  // over its own client in the same engine.
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom("player-b"));
  Partner& a = AddPartner("player-a");
  relay::EnterRoomArgs byName;
  byName.RoomName = "10427";
  ASSERT_TRUE(a.client->OpJoinRoom(byName));
  ASSERT_TRUE(RunUntil([] { return RelayStatics::Client->CurrentRoom()->PlayerCount() == 2; }));
  // The arguments below only point to this link, so it has to live until the runners are shut
  // down.
  relay::RelayCommunicator aLink(*a.client);
  fw::StartArgs aArgs;
  aArgs.ClientId = "player-a";
  aArgs.RuntimeConfig = RelayStatics::RuntimeConfig.ToJson();
  aArgs.Communicator = &aLink;
  aArgs.Factory = [] { return RunSimulation::Get(); };
  // Both starts are under way before either is waited for, so a start that needs the other player
  // can finish.
  auto bStart = manager_->StartSessionRunner(fw::GameMode::Multiplayer, 2);
  auto aStart = fw::SessionRunner::StartAsync(aArgs);
  ASSERT_TRUE(RunUntilDone(bStart));
  ASSERT_TRUE(bStart.IsCompletedSuccessfully());
  ASSERT_TRUE(RunUntilDone(aStart));
  // Offers the verified frame for saving on each LateUpdate; the save itself picks the multiples
  // of 150. The hook stays through the restart and goes on with the resumed run.
  const auto saveHook = engine_->AddPhaseHook(engine::Phase::LateUpdate, [] {
    // Frames are also stepped while there is no runner, during the first start and again during
    // the rejoin.
    if (RelayStatics::Runner == nullptr || RelayStatics::Runner->GetGame() == nullptr) return;
    SimulationSnapshotUtils::OnSaveLocalFrameSnapshot(RelayStatics::Client.get(), *RelayStatics::Runner->GetGame());
  });
  // Frame 300 is stored by the time the verified frame is past it, and the next one due is 450, so
  // the key checked below must read 300.
  const std::function<bool()> pastThreeHundred = [] {
    const fw::Frame* verified = RelayStatics::Runner->GetGame()->VerifiedFrame();
    return verified != nullptr && verified->Number > 300;
  };
  ASSERT_TRUE(RunUntil(pastThreeHundred, 20 * 60));
  ASSERT_EQ(engine::Preferences::GetInt(SimulationSnapshotUtils::FrameNumberId), 300);

  // A goes inactive, then B's client is restarted and rejoins alone.
  server_->DropUser("player-a", DisconnectCause::ClientTimeout);
  // A was dropped first, so that B finds it inactive on coming back and resumes from its own
  // frame.
  auto shutdown = fw::SessionRunner::ShutdownAll();
  ASSERT_TRUE(RunUntilDone(shutdown));
  // Cleared so that neither the hook nor the new start meets the runner that was shut down.
  RelayStatics::Runner = nullptr;
  server_->DropUser("player-b", DisconnectCause::ClientTimeout);
  M::RegisterRelayClient("player-b");
  auto rejoin = M::TryRejoinRoomAsync("10427", "");
  ASSERT_TRUE(RunUntilDone(rejoin));
  ASSERT_TRUE(rejoin.Result().IsSuccess);
  auto resumed = StartRunOfTwo();
  ASSERT_TRUE(resumed.IsCompletedSuccessfully());
  EXPECT_EQ(RelayStatics::Runner->Args().InitialTick, 300);
  // 450 lies 150 ticks past the resumed frame, so the comparison covers steps made after the
  // restart and not just the loaded state.
  const std::function<bool()> atFourFifty = [] {
    const fw::Frame* verified = RelayStatics::Runner->GetGame()->VerifiedFrame();
    return verified != nullptr && verified->Number >= 450;
  };
  ASSERT_TRUE(RunUntil(atFourFifty, 20 * 60));
  engine_->RemovePhaseHook(saveHook);

  // The reference: the same battle with every input empty (no one sent a
  // command, and A's seat is idle after it left).
  const fw::Frame& live = *RelayStatics::Runner->GetGame()->VerifiedFrame();
  // No engine frame runs from here on, so the live frame stays where it is while the reference
  // catches up. The reference is a new run with the same seed and configuration and does not touch
  // the stored frame.
  const auto simulation = RunSimulation::Get();
  auto reference = simulation->NewRun({RoomSeed(), 2, 60}, RelayStatics::RuntimeConfig.ToJson());
  while (reference->Number < live.Number) simulation->Step(*reference, fw::TickInput{}, true);
  // Both frames now have the same number; a live frame of 452, for example, is compared with the
  // reference at 452.
  EXPECT_EQ(live.Checksum(), reference->Checksum());
}

TEST_F(SessionStartTest, RejoinOfAnEmptyNameFailsWithoutConnecting) {
  M::RegisterRelayClient("player-a");
  auto rejoin = M::TryRejoinRoomAsync("", "");
  // Complete without a single frame stepped: the empty name is refused before any network work.
  ASSERT_TRUE(rejoin.IsCompleted());
  EXPECT_EQ(rejoin.Result(), Failed(true));
  // The state of a registered client that has not begun to connect.
  EXPECT_EQ(RelayStatics::Client->State(), relay::ClientState::PeerCreated);
}

TEST_F(SessionStartTest, RejoinTakesTheSeatBackAfterARestartAndAMissingRoomDisconnects) {
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  PartnerJoinsAndAsksToStart();
  // A timeout leaves the seat in the room, where a rejoin can claim it.
  server_->DropUser("player-a", DisconnectCause::ClientTimeout);
  // The partner's client goes on counting 2, as the dropped player still holds a seat.
  ASSERT_TRUE(RunUntil([this] { return partners_[0]->client->CurrentRoom() != nullptr &&
                                       partners_[0]->client->CurrentRoom()->PlayerCount() == 2; }));

  // A restarted client: a new registration that connects on the rejoin.
  M::RegisterRelayClient("player-a");
  auto rejoin = M::TryRejoinRoomAsync("10427", "");
  ASSERT_TRUE(RunUntilDone(rejoin));
  ASSERT_TRUE(rejoin.IsCompletedSuccessfully());
  EXPECT_TRUE(rejoin.Result().IsSuccess);
  EXPECT_TRUE(rejoin.Result().IsRejoin);
  EXPECT_TRUE(M::IsRejoin());
  EXPECT_EQ(RelayStatics::Client->CurrentRoom()->Name(), "10427");

  // A user who never had a seat asks for a room that was never made.
  M::RegisterRelayClient("player-c");
  auto missing = M::TryRejoinRoomAsync("19999", "");
  ASSERT_TRUE(RunUntilDone(missing));
  EXPECT_EQ(missing.Result(), Failed(true));
  // Unlike the empty name, this attempt had to connect first, and its failure must not leave the
  // connection open.
  EXPECT_FALSE(RelayStatics::Client->IsConnected());
}

TEST_F(SessionStartTest, TheTutorialRoomHoldsOnlyItsPropertiesAndStartsItself) {
  ASSERT_EQ(RegisterAndConnect("player-a"), DisconnectCause::None);
  std::vector<std::uint8_t> events;
  M::OnCustomEventCallback().Add([&events](const relay::EventData& e) { events.push_back(e.Code); });
  // The caller's chance to add properties to the room before it is created.
  const std::function<void(relay::PropertyTable&)> addRoomId = [](relay::PropertyTable& t) {
    t.Set(PropertyId::RoomId, std::string("tutorial-room"));
  };
  auto tutorial = M::StartTutorialProcessAsync(addRoomId);
  ASSERT_TRUE(RunUntilDone(tutorial));
  ASSERT_TRUE(tutorial.Result());
  // The task may end before the start event arrives, so the event has a wait of its own. Nobody
  // here asks for the start.
  ASSERT_TRUE(RunUntil([&events] { return !events.empty(); }));
  EXPECT_EQ(events, std::vector<std::uint8_t>{RelayEventCode::GameStart});
  EXPECT_EQ(RelayStatics::MaxPlayerCount, 1);

  const relay::Room& room = CurrentRoom();
  EXPECT_EQ(room.MaxPlayers(), 1);
  std::vector<PropertyKey> keys;
  for (const auto& [key, value] : room.CustomProperties().Entries()) keys.push_back(key);
  // The order counts too: the caller's RoomId comes after the seed, the mode and C0, and
  // MaxPlayerCount is last.
  EXPECT_EQ(keys, (std::vector<PropertyKey>{PropertyId::Seed, PropertyId::GameMode, std::string("C0"), PropertyId::RoomId,
                                            PropertyId::MaxPlayerCount}));
  EXPECT_EQ(room.CustomProperties().Get<std::int32_t>(PropertyId::GameMode), 1);
  // A quick match filters on C0 = 1 AND C1 = 0, so with C0 at 0 this room is not picked for a
  // random join.
  EXPECT_EQ(room.CustomProperties().Get<std::int32_t>(std::string("C0")), 0);
  EXPECT_EQ(room.CustomProperties().Get<std::int32_t>(PropertyId::MaxPlayerCount), 1);
}

TEST_F(SessionStartTest, TheTutorialRunIsLocalOnTheEngineFrameDelta) {
  ASSERT_EQ(RegisterAndConnect("player-a"), DisconnectCause::None);
  // Null is allowed when the caller has no properties to add.
  auto tutorial = M::StartTutorialProcessAsync(nullptr);
  ASSERT_TRUE(RunUntilDone(tutorial));
  ASSERT_TRUE(tutorial.Result());
  auto start = manager_->StartSessionRunner(fw::GameMode::Local, 1);
  ASSERT_TRUE(RunUntilDone(start));
  ASSERT_TRUE(start.IsCompletedSuccessfully());
  const fw::StartArgs& args = RelayStatics::Runner->Args();
  EXPECT_EQ(args.Mode, fw::GameMode::Local);
  EXPECT_EQ(args.DeltaMode, fw::FrameDeltaMode::EngineDeltaTime);
  EXPECT_EQ(args.PlayerCount, 1);
  EXPECT_EQ(sim::RuntimeConfig::FromJson(args.RuntimeConfig).gameModeId, data::EGameMode::EASY);
}

TEST_F(SessionStartTest, ARefusedTutorialRoomAnswersFalseWithoutAStart) {
  ASSERT_EQ(RegisterAndConnect("player-a"), DisconnectCause::None);
  int events = 0;
  M::OnCustomEventCallback().Add([&events](const relay::EventData&) { ++events; });
  // Set to 0 so that a write on the refused path would show; a tutorial that starts sets it to 1.
  RelayStatics::MaxPlayerCount = 0;
  server_->FailNextCreate(32766);
  auto tutorial = M::StartTutorialProcessAsync(nullptr);
  ASSERT_TRUE(RunUntilDone(tutorial));
  // A refused room is an answer of false and not an exception, which Result() would throw.
  EXPECT_FALSE(tutorial.Result());
  // Gives a late start event time to arrive before the count is checked.
  RunFrames(10);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(RelayStatics::MaxPlayerCount, 0);
}

}  // namespace
}  // namespace bc::match::test
