#pragma once

#include "game_services/rpc/game_rpc.h"

namespace bc::game_services {

// A snapshot of a running room, backed up at the start of every turn.
struct RoomInfo {
  // One occupied player slot.
  struct PlayData {
    Text accountId;
    std::int32_t playerRef = 0;
    bool isDead = false;
    std::int32_t lastWave = 0;
    // The slot's unsigned 64-bit result checksum in decimal digits.
    Text checksum;
    Text name;
    std::int32_t frame = 0;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(PlayData, accountId), BC_JSON_MEMBER(PlayData, playerRef),
                        BC_JSON_MEMBER(PlayData, isDead),    BC_JSON_MEMBER(PlayData, lastWave),
                        BC_JSON_MEMBER(PlayData, checksum),  BC_JSON_MEMBER(PlayData, name),
                        BC_JSON_MEMBER(PlayData, frame)};
    }
  };

  Text roomName;
  std::int32_t maxPlayerCount = 0;
  std::int32_t currentWave = 0;
  std::optional<std::vector<PlayData>> listPlayData;
  static constexpr auto JsonFields() {
    return std::tuple{BC_JSON_MEMBER(RoomInfo, roomName), BC_JSON_MEMBER(RoomInfo, maxPlayerCount),
                      BC_JSON_MEMBER(RoomInfo, currentWave), BC_JSON_MEMBER(RoomInfo, listPlayData)};
  }
};

// A room's id on the server; no call carries it.
struct RoomConfigInfo {
  Text roomId;
  static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(RoomConfigInfo, roomId)}; }
};

// The per-turn backup of a running room, sent without the call wrapper.
struct IBackupRoomInfoRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IBackupRoomInfoRpc, false);
  struct Request : shell::OriginRequest {
    RoomInfo roomInfo;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, roomInfo)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    BC_JSON_NO_MEMBERS
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IBackupRoomInfoRpc, BackupRoomInfoRpcSender);

// The relay room of the player's unfinished match, if any.
struct ICheckPlayingRoomRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICheckPlayingRoomRpc, true);
  struct Request : shell::OriginRequest {
    Text appVersion;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, appVersion)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    Text roomName;
    Text region;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, roomName), BC_JSON_MEMBER(Response, region)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheckPlayingRoomRpc, CheckPlayingRoomRpcSender);

}  // namespace bc::game_services
