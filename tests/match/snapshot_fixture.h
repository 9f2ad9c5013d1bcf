#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "match/match_session_manager.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/simulation_snapshot_utils.h"
#include "platform/engine/application.h"
#include "platform/relay/lockstep_plugin.h"
#include "platform/sim_runner/session_runner.h"
#include "tests/match/match_fixture.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::match::test {

// The match fixture with the lockstep plugin on the server and a fresh
// persistent data folder holding no snapshot; runs left going are shut
// down before the fixture's server goes.
class SnapshotFixture : public MatchFixture {
 protected:
  static constexpr const char* kBackendRoomId = "backend-room-1";

  SnapshotFixture() {
    folder_.UseAsPersistentDataPath();
    SimulationSnapshotUtils::Reset();
    relay::RegisterLockstepPlugin(*server_);
  }

  ~SnapshotFixture() override {
    auto shutdown = fw::SessionRunner::ShutdownAll();
    RunUntilDone(shutdown);
    SimulationSnapshotUtils::Reset();
    engine::Application::SetInfo(engine::Application::DefaultInfo());
  }

  // Connects the manager's client as `accountId` and enters the code room
  // "0427" of the easy mode (named "10427"), with the backend's room id
  // unless asked not to.
  void EnterCodeRoom(const std::string& accountId = "player-a", bool withRoomId = true) {
    ASSERT_EQ(RegisterAndConnect(accountId), relay::DisconnectCause::None);
    std::function<void(relay::PropertyTable&)> addRoomId;
    if (withRoomId) addRoomId = [](relay::PropertyTable& table) { table.Set(PropertyId::RoomId, std::string(kBackendRoomId)); };
    auto joined = MatchSessionManager::JoinOrCreateRoomAsync(data::EGameMode::EASY, "0427", addRoomId);
    ASSERT_TRUE(RunUntilDone(joined));
    ASSERT_TRUE(joined.IsCompletedSuccessfully() && joined.Result().IsSuccess);
  }

  static relay::Room& CurrentRoom() { return *RelayStatics::Client->CurrentRoom(); }
  static std::int32_t RoomSeed() { return *CurrentRoom().CustomProperties().Get<std::int32_t>(PropertyId::Seed); }

  engine::testing_support::TempFolder folder_;
};

}  // namespace bc::match::test
