// The session start of MatchSessionManager: the run of the current room
// (from the local snapshot when the partner is away), the one-player
// tutorial room, and the rejoin of a battle in progress.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "match/game_exception.h"
#include "match/game_room_options.h"
#include "match/match_session_manager.h"
#include "match/match_session_state.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/run_simulation.h"
#include "match/simulation_snapshot_utils.h"
#include "platform/core/composite_format.h"
#include "platform/crypto/guid.h"
#include "platform/engine/log_console.h"
#include "platform/relay/relay_communicator.h"
#include "platform/sim_framework/assets/asset_store.h"

namespace bc::match {
namespace {

// Where the battle's map asset sits in the simulation's asset store.
constexpr const char* kMapAssetPath = "Resources/Map/Arena";
// The first limit is handed to the runner with its start arguments; the second bounds the separate
// wait once StartAsync has returned.
constexpr std::chrono::milliseconds kStartGameTimeout{15000};
constexpr std::chrono::milliseconds kWaitForStartTimeout{5000};
constexpr const char* kTutorialLobby = "main_lobby";
// Stored as the tutorial room's GameMode, which StartSessionRunner turns back into the run's game
// mode.
constexpr std::int32_t kTutorialGameMode = 1;

// Throws a GameException naming the property when the room has no such value, rather than starting
// a run with a default.
std::int32_t RequiredInt(const relay::Room& room, std::int32_t key, const char* name) {
  const auto value = room.CustomProperties().Get<std::int32_t>(key);
  if (!value) throw GameException(core::CompositeFormatOf("The room has no {0} property.", name));
  return *value;
}

// Checks that the asset exists before the run is started, then returns a reference by path, not
// the asset itself.
sim::AssetRef LoadMap(const fw::Simulation& simulation) {
  const fw::AssetStore* assets = simulation.Context().Assets;
  if (assets == nullptr || assets->Find(kMapAssetPath) == nullptr) {
    throw core::InvalidOperationException(std::string("The map asset ") + kMapAssetPath + " is missing.");
  }
  return sim::AssetRef{kMapAssetPath};
}

// Inactive players don't count. If the local player is actor 1 and actor 2 is inactive, the answer
// is false and the start may use the local snapshot.
bool AnotherActivePlayer(const relay::RelayClient& client, const relay::Room& room) {
  for (const auto& [actorNumber, player] : room.Players()) {
    if (actorNumber != client.LocalActorNumber() && !player.IsInactive) return true;
  }
  return false;
}

}  // namespace

// Starts a run for the current room: reads mode and seed from its properties, fills the shared
// runtime config, adds a snapshot if one applies, and binds a new communicator to the client. It
// throws when there is no room or a run is still going.
async::Task<void> MatchSessionManager::StartSessionRunner(fw::GameMode mode, std::int32_t playerCount) {
  // This copy keeps the client alive across the awaits below, even if another one is registered
  // meanwhile. The raw room pointer is used only before the first await.
  const auto client = RelayStatics::Client;
  const relay::Room* room = client ? client->CurrentRoom() : nullptr;
  if (room == nullptr) throw GameException("There is no room to start the battle in.");

  // The running one refers to the communicator this start replaces.
  if (fw::SessionRunner::Default() != nullptr) {
    throw core::InvalidOperationException("A run is still going; shut it down before starting another.");
  }

  const std::int32_t gameMode = RequiredInt(*room, PropertyId::GameMode, "GameMode");
  engine::LogConsole::Log(core::CompositeFormatOf("CustomProperties GameMode : {0}", gameMode));
  const auto simulation = RunSimulation::Get();
  auto& config = RelayStatics::RuntimeConfig;
  config.Map = LoadMap(*simulation);
  config.gameModeId = static_cast<data::EGameMode>(gameMode);
  // The seed comes from the room, so all its players start from the same one.
  config.Seed = RequiredInt(*room, PropertyId::Seed, "Seed");
  config.stageIndex = 0;
  fw::RunnerSessionConfig::Default().ChecksumInterval = 0;

  fw::StartArgs args;
  args.ClientId = client->UserId();
  // Serialised here, so the map, mode, seed and stage must be set by now; later changes to the
  // config don't reach this run.
  args.RuntimeConfig = config.ToJson();
  args.SessionConfig = fw::RunnerSessionConfig::Default();
  args.Mode = mode;
  args.PlayerCount = playerCount;
  args.StartGameTimeout = kStartGameTimeout;
  // The runner gets the very simulation whose assets were checked above.
  args.Factory = [simulation] { return simulation; };
  args.DeltaMode = mode == fw::GameMode::Local ? fw::FrameDeltaMode::EngineDeltaTime : fw::FrameDeltaMode::Default;
  // Only a player alone in the room resumes from the local snapshot; with
  // the partner there, the run's state comes from the session itself.
  if (!AnotherActivePlayer(*client, *room)) {
    auto loaded = SimulationSnapshotUtils::TryLoadSnapshot(client.get());
    if (loaded.Ok) {
      args.InitialTick = loaded.FrameNumber;
      args.FrameData = std::move(loaded.FrameData);
    }
  }
  engine::LogConsole::Log("seed = " + std::to_string(config.Seed));

  State& state = Shared();
  // The order matters: the old communicator goes while its client is still held, then the new
  // client is stored, then the new communicator is built on it.
  state.sessionCommunicator.reset();
  state.sessionClient = client;
  state.sessionCommunicator = std::make_unique<relay::RelayCommunicator>(*client, relay::RelayCommunicator::Options{true});
  // A plain pointer: the shared state keeps ownership, so the communicator must stay there until
  // the run has stopped. OnDestroy shuts the runners down first for this reason.
  args.Communicator = state.sessionCommunicator.get();

  RelayStatics::Runner = co_await fw::SessionRunner::StartAsync(std::move(args));
  co_await RelayStatics::Runner->WaitForStartAsync(kWaitForStartTimeout);
}

// Creates a one-player room, waits until it is joined and sends the start event. Returns false
// when the request is refused or the creation fails.
async::Task<bool> MatchSessionManager::StartTutorialProcessAsync(std::function<void(relay::PropertyTable&)> extraStep) {
  ValidateCheck();
  co_await ReconnectedCheck(std::string());

  relay::PropertyTable properties;
  properties.Set(PropertyId::Seed, crypto::Guid::NewGuid().HashCode());
  properties.Set(PropertyId::GameMode, kTutorialGameMode);
  // Never open to search: the quick match's filter asks for 1.
  properties.Set(std::string(MatchingSqlKey::RoomOpen), std::int32_t{0});
  if (extraStep) extraStep(properties);

  relay::EnterRoomArgs args;
  args.Options = GameRoomOptions(1, {MatchingSqlKey::RoomOpen}, std::move(properties));
  args.Lobby = relay::TypedLobby{kTutorialLobby, relay::LobbyType::SqlLobby};
  Shared().isRejoin = false;

  // Must exist before the request, so that the join or failure callback has something to complete.
  auto pending = Shared().NewPendingJoin();
  if (!RelayStatics::Client->OpCreateRoom(args)) {
    Shared().ClearPendingJoin();
    co_await ReconnectedCheck(std::string());
    co_return false;
  }
  const JoinRoomResult result = co_await std::move(pending);
  if (result.IsSuccess) {
    // Passes the master check only if the local player is the new room's master.
    SendStartGameEvent();
    RelayStatics::MaxPlayerCount = 1;
  }
  co_return result.IsSuccess;
}

// Returns to a named room after making sure of the connection. Every failure comes back as -1 with
// the rejoin flag set, so the relay's own code does not reach the caller.
async::Task<JoinRoomResult> MatchSessionManager::TryRejoinRoomAsync(std::string roomName, std::string region) {
  if (roomName.empty()) co_return CreateFailResult(true);
  if (!co_await ReconnectedCheck(std::move(region))) co_return CreateFailResult(true);

  const auto client = RelayStatics::Client;
  auto pending = Shared().NewPendingJoin();
  if (!client->OpRejoinRoom(roomName)) {
    Shared().ClearPendingJoin();
    // A refused or failed rejoin also ends the connection, so the next attempt has to connect
    // again.
    co_await client->DisconnectAsync();
    co_return CreateFailResult(true);
  }
  // Set once the request is accepted and before the wait, because OnJoinedRoom copies it into the
  // result. OnJoinRoomFailed clears it again.
  Shared().isRejoin = true;
  const JoinRoomResult result = co_await std::move(pending);
  if (!result.IsSuccess) {
    co_await client->DisconnectAsync();
    co_return CreateFailResult(true);
  }
  co_return result;
}

}  // namespace bc::match
