#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/date_time.h"
#include "game_services/rpc/match_rpcs.h"
#include "shell/Common/record_types.h"
#include "shell/Common/save_data.h"

namespace bc::game_services {

using shell::RecordText;

// The battle the player is in, as the server keeps it. It arrives with the
// load-all call; the client cache does not keep it.
class DBPlayingRoomInfo : public shell::ISaveData {
 public:
  RecordText RoomName;
  RecordText RoomId;
  RecordText Region;
  RecordText AppVersion;
  std::int32_t GameMode = 0;
  core::DateTime StartAt = core::DateTime::UnixEpoch();
  // The game-result answer the server holds for the room.
  std::shared_ptr<IGameResultRpc::Response> CacheData;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("RoomName", self.RoomName);
    v("RoomId", self.RoomId);
    v("Region", self.Region);
    v("AppVersion", self.AppVersion);
    v("GameMode", self.GameMode);
    v("StartAt", self.StartAt);
    v("CacheData", self.CacheData);
  }
};

}  // namespace bc::game_services
