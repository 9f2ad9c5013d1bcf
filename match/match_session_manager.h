#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/event.h"
#include "platform/core/shared_event.h"
#include "platform/relay/disconnect_cause.h"
#include "platform/relay/relay_callbacks.h"
#include "platform/relay/relay_client.h"
#include "platform/sim_runner/session_callbacks.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/Common/join_room_result.h"
#include "data/tables/record_enums.h"

namespace bc::match {

using shell::JoinRoomResult;

// Arguments of a room the client creates or joins by name.
struct EnterRoomArgument {
  relay::EnterRoomArgs Args;
};

// The client's one owner of the relay client: registers it under the
// account id, connects, reconnects and disconnects it, services it once per
// frame, and turns its callbacks and the runner's game-started callback into
// six static events and the completion of the one pending connection and the
// one pending join. Lives for the process; a second instance destroys
// itself.
class MatchSessionManager : public fw::SessionCallbacks, public relay::IRelayCallbacks {
 public:
  static MatchSessionManager* Instance();
  static bool IsRejoin();

  // The six events; subscription is safe from any thread.
  static core::SharedEvent<JoinRoomResult>& OnJoinedRoomEvent();
  static core::SharedEvent<const relay::RelayPlayer&>& OnPlayerEnteredRoomEvent();
  static core::SharedEvent<const relay::RelayPlayer&>& OnPlayerLeftRoomEvent();
  static core::SharedEvent<const relay::RelayPlayer&>& OnMasterClientSwitchedEvent();
  static core::SharedEvent<const relay::EventData&>& OnCustomEventCallback();
  static core::SharedEvent<relay::DisconnectCause>& OnDisconnectEvent();

  // Life cycle.
  static void RegisterRelayClient(const std::string& accountId);
  void RegisterRelayClientInternal(const std::string& accountId);
  static async::Task<relay::DisconnectCause> Connect(std::string region);
  static async::Task<relay::DisconnectCause> ReConnect(std::string region);
  static async::Task<bool> ReconnectedCheck(std::string region);
  static async::Task<void> DisconnectAsync();
  // Stops every simulation run and forgets the match's runner, which the
  // stop destroys.
  static async::Task<void> ShutdownRunners();
  static void ValidateCheck();
  static void ResetDisconnectEvent();
  static bool IsDateValid(const std::vector<std::string>& dates);
  void LoadDefaultRuntimeConfig();

  // Rooms and matchmaking.
  static EnterRoomArgument CreateEnterRoomArgument(data::EGameMode mode, const std::string& lobbyName, bool isPrivate,
                                                   const std::string& roomCode,
                                                   const std::function<void(relay::PropertyTable&)>& extraStep);
  static async::Task<JoinRoomResult> MatchMaking(data::EGameMode mode, async::CancellationToken token);
  static async::Task<JoinRoomResult> JoinOrCreateRoomAsync(data::EGameMode mode, std::string roomCode,
                                                           std::function<void(relay::PropertyTable&)> extraStep);
  static async::Task<JoinRoomResult> JoinRoomAsync(data::EGameMode mode, std::string roomCode);
  static void SetRoomPublic();
  static void CloseRoom();
  static void SendStartGameEvent();
  static void SendMatchStartEvent();
  static JoinRoomResult CreateFailResult(bool isRejoin);

  // Session start and rejoin.
  async::Task<void> StartSessionRunner(fw::GameMode mode, std::int32_t playerCount);
  static async::Task<bool> StartTutorialProcessAsync(std::function<void(relay::PropertyTable&)> extraStep);
  static async::Task<JoinRoomResult> TryRejoinRoomAsync(std::string roomName, std::string region);

  // Engine.
  void Awake() override;
  void OnDestroy() override;

  // Relay callbacks.
  void OnConnected() override;
  void OnConnectedToMaster() override;
  void OnDisconnected(relay::DisconnectCause cause) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int32_t code, const std::string& message) override;
  void OnJoinRandomFailed(std::int32_t code, const std::string& message) override;
  void OnCreateRoomFailed(std::int32_t code, const std::string& message) override;
  void OnPlayerEnteredRoom(const relay::RelayPlayer& player) override;
  void OnPlayerLeftRoom(const relay::RelayPlayer& player) override;
  void OnMasterClientSwitched(const relay::RelayPlayer& newMaster) override;
  void OnEvent(const relay::EventData& event) override;
  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnLobbyStatisticsUpdate(const std::vector<relay::LobbyStatistics>& statistics) override;

  // Runner callback.
  void OnGameStarted(fw::Game& game, bool isResync) override;

  // Shared with the room operations and the session start (same class,
  // split over files).
  struct State;
  static State& Shared();
};

}  // namespace bc::match
