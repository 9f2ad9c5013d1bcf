#pragma once

#include "shell/Manager/base_manager.h"

namespace bc::shell {

// What the shell needs of the managers that later libraries provide. The
// root finds each one among the components of its own object by these
// types; until the real managers exist the template holds do-nothing ones.

class IDataManager : public BaseManager {
 public:
  // Every live widget showing an item value and every red dot refresh.
  virtual void RefreshNoticeAll() = 0;
};

class IUserManager : public BaseManager {};
class IShopManager : public BaseManager {};
class IAdPlayManager : public BaseManager {};
class IEventLogManager : public BaseManager {};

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
