#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/relay/disconnect_cause.h"
#include "platform/relay/property_table.h"
#include "platform/relay/relay_player.h"
#include "platform/relay/relay_types.h"

namespace bc::relay {

struct RoomInfo {
  std::string Name;
  std::int32_t PlayerCount = 0;
  std::int32_t MaxPlayers = 0;
  bool IsOpen = true;
};

struct LobbyStatistics {
  TypedLobby Lobby;
  std::int32_t PlayerCount = 0;
  std::int32_t RoomCount = 0;
};

// Everything a client reports to its callback targets. Raised only inside
// RelayClient::Service(), on the thread that services the client, never
// inside an operation call. Each has an empty default.
class IRelayCallbacks {
 public:
  virtual ~IRelayCallbacks() = default;

  // Connection.
  virtual void OnConnected() {}
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause /*cause*/) {}
  virtual void OnRegionListReceived(const std::vector<std::string>& /*regions*/) {}
  virtual void OnCustomAuthenticationResponse() {}
  virtual void OnCustomAuthenticationFailed(const std::string& /*message*/) {}

  // Matchmaking.
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnFriendListUpdate() {}

  // In the room.
  virtual void OnPlayerEnteredRoom(const RelayPlayer& /*player*/) {}
  virtual void OnPlayerLeftRoom(const RelayPlayer& /*player*/) {}
  virtual void OnRoomPropertiesUpdate(const PropertyTable& /*changed*/) {}
  virtual void OnPlayerPropertiesUpdate(const RelayPlayer& /*player*/) {}
  virtual void OnMasterClientSwitched(const RelayPlayer& /*newMaster*/) {}

  // Raised events.
  virtual void OnEvent(const EventData& /*event*/) {}

  // Lobbies.
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
  virtual void OnLobbyStatisticsUpdate(const std::vector<LobbyStatistics>& /*statistics*/) {}
};

}  // namespace bc::relay
