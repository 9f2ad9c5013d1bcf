#pragma once

#include "shell/Manager/manager_ports.h"

namespace bc::shell {

// Stand-ins the root template holds until the real managers are registered.

// No backend: the records keep their defaults and every call succeeds.
class NullDataManager : public IDataManager {
 public:
  void RefreshNoticeAll() override {}
  DBLocal& Local() override { return local_; }
  const DBUser& User() override { return user_; }
  async::Task<OriginResponse> SyncServerDataNoLoading(bool isNotice) override;
  void SaveCacheData() override {}
  void LoadCacheData() override {}

 private:
  DBLocal local_;
  DBUser user_;
};

// No entry items to check and no backend to tell of a start.
class NullUserManager : public IUserManager {
 public:
  async::Task<bool> CheckStamina(bool shouldCheckServer) override;
  async::Task<OriginResponse> StartGame(relay::RelayClient* client) override;
};
class NullShopManager : public IShopManager {};
class NullAdPlayManager : public IAdPlayManager {};
class NullEventLogManager : public IEventLogManager {
 public:
  void SendEventFunnel(std::int32_t, std::int32_t) override {}
};
class NullNimbrelManager : public INimbrelManager {};
class NullLoginManager : public ILoginManager {};
class NullJoinGameManager : public IJoinGameManager {};
class NullSoundManager : public ISoundManager {};

}  // namespace bc::shell
