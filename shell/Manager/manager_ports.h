#pragma once

#include "platform/async/task.h"
#include "platform/relay/relay_client.h"
#include "shell/Common/db_local.h"
#include "shell/Common/db_user.h"
#include "shell/Common/origin_response.h"
#include "shell/Manager/base_manager.h"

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
};
class IShopManager : public BaseManager {};
class IAdPlayManager : public BaseManager {};
class IEventLogManager : public BaseManager {
 public:
  // The analytics funnel event of `id` under `type`.
  virtual void SendEventFunnel(std::int32_t type, std::int32_t id) = 0;
};

// The backend connection manager, the login, the match joining and the sound
// are plain managers to the root; these marks only let it find them.
class INimbrelManager : public BaseManager {};
class ILoginManager : public BaseManager {};
class IJoinGameManager : public BaseManager {};
class ISoundManager : public BaseManager {};

// The backend account (its id and connection), held by the backend manager.
class IAccountManager {
 public:
  virtual ~IAccountManager() = default;
};

}  // namespace bc::shell
