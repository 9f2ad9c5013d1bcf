#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/core/connection/rpc_getter.h"
#include "platform/async/task.h"
#include "platform/core/json.h"
#include "platform/relay/relay_client.h"
#include "platform/sim_runner/game.h"
#include "shell/Common/db_item_info.h"
#include "shell/Common/db_local.h"
#include "shell/Common/db_quest.h"
#include "shell/Common/db_tutorial.h"
#include "shell/Common/db_user.h"
#include "shell/Common/game_end_records.h"
#include "shell/Common/origin_response.h"
#include "shell/Common/record_types.h"
#include "shell/Manager/base_manager.h"
#include "sim/state/game_result.h"
#include "sim/state/runtime_records.h"

namespace bc::shell {

// What the shell needs of the managers that later libraries provide. The
// root finds each one among the components of its own object by these
// types; until the real managers exist the template holds do-nothing ones.

class IDataManager : public BaseManager {
 public:
  // Every live widget showing an item value and every red dot refresh.
  virtual void RefreshNoticeAll() = 0;
  // The local choices and the user record in the cache.
  virtual DBLocal& Local() = 0;
  virtual const DBUser& User() = 0;
  // Reloads every player record without the loading popup; on success the
  // cache is replaced, then the local choices are reloaded and, with
  // `isNotice`, the notices refreshed. The response comes back whatever its code.
  virtual async::Task<OriginResponse> SyncServerDataNoLoading(bool isNotice) = 0;
  // Writes the local choices to the preference store and saves it.
  virtual void SaveCacheData() = 0;
  // Rebuilds the local choices from the preference store, correcting any
  // that no longer fit the player's records.
  virtual void LoadCacheData() = 0;
  // Stops every rechargeable item's pending charge refresh.
  virtual void CancelChargeTime() = 0;
  // Merges changed item records into the cache; with `notice` the live
  // item widgets and red dots refresh.
  virtual void ApplyChangeItemData(const RecordList<DBItemInfo>& changedItems, bool notice) = 0;
  virtual DBTutorial& Tutorial() = 0;
  virtual DBQuest& Quest() = 0;
};

class IUserManager : public BaseManager {
 public:
  // Whether the player may enter the selected mode: the cached entry item
  // first, then, with `shouldCheckServer`, the backend. A refusal has
  // already told the player why.
  virtual async::Task<bool> CheckStamina(bool shouldCheckServer) = 0;
  // The backend's game-start call for the client's current room, through
  // the call wrapper (loading popup, retries, error presentation).
  virtual async::Task<OriginResponse> StartGame(relay::RelayClient* client) = 0;

  // The local player's record for a battle of `gameModeId`; `isTutorial`
  // only for the first mode while the intro tutorial is still to be played.
  virtual sim::RuntimePlayer CreateRuntimePlayerData(std::int32_t gameModeId) = 0;
  // The end-of-battle request for the client's current room (no room: an
  // empty name); the record copied from `result`, not a tutorial.
  static GameResultRequest MakeGameEndRequest(const relay::RelayClient* client, const sim::GameResult& result,
                                              std::vector<PlayDataForServer> players);
  // Sends the result through the call wrapper (loading popup, retries,
  // error presentation); an accepted result updates the cached records.
  virtual async::Task<GameResultResponse> EndGame(GameResultRequest request) = 0;
  virtual async::Task<OriginResponse> EndTestModeGame(GameEndResult result) = 0;
  // Backs the running room up on the backend (players, wave, checksums).
  virtual async::Task<void> BackUpRoomInfo(relay::RelayClient* client, fw::Game& game) = 0;
};
class IShopManager : public BaseManager {};
class IAdPlayManager : public BaseManager {};
// Where an analytics event goes; the game sends everything the default way.
enum class EventRouting : std::int32_t { Default = 0 };

class IEventLogManager : public BaseManager {
 public:
  // The analytics funnel event of `id` under `type`.
  virtual void SendEventFunnel(std::int32_t type, std::int32_t id) = 0;
  // A named game event; `parameters` is an object of parameter name to value.
  virtual void SendGameEvent(std::string eventName, core::Json parameters, EventRouting routing) = 0;
};

// The backend connection manager, the match joining and the sound are plain
// managers to the root; these marks only let it find them.
class IAccountManager;
class INimbrelManager : public BaseManager {
 public:
  // The backend account it holds; none before the backend is built.
  virtual IAccountManager* Account() const { return nullptr; }
};
class ILoginManager : public BaseManager {
 public:
  // Closes the backend connection.
  virtual async::Task<void> CloseCheck() = 0;
  // Switches the backend connection's keep-alive check on or off.
  virtual void SetPingPongCheck(bool enabled) = 0;
};
class IJoinGameManager : public BaseManager {};
class ISoundManager : public BaseManager {};

// The backend account (its id and connection), held by the backend manager.
class IAccountManager {
 public:
  virtual ~IAccountManager() = default;
  // The backend client's senders of the game's call contracts.
  virtual backend::IRpcGetter& RpcGetter() const = 0;
};

}  // namespace bc::shell
