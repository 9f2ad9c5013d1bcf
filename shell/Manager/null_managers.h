#pragma once

#include "shell/Manager/manager_ports.h"

namespace bc::shell {

// Stand-ins the root template holds until the real managers are registered.

class NullDataManager : public IDataManager {
 public:
  void RefreshNoticeAll() override {}
};

class NullUserManager : public IUserManager {};
class NullShopManager : public IShopManager {};
class NullAdPlayManager : public IAdPlayManager {};
class NullEventLogManager : public IEventLogManager {};
class NullNimbrelManager : public INimbrelManager {};
class NullLoginManager : public ILoginManager {};
class NullJoinGameManager : public IJoinGameManager {};
class NullSoundManager : public ISoundManager {};

}  // namespace bc::shell
