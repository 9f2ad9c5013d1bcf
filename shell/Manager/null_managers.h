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
  void CancelChargeTime() override {}
  void ApplyChangeItemData(const RecordList<DBItemInfo>&, bool) override {}
  DBTutorial& Tutorial() override { return tutorial_; }
  DBQuest& Quest() override { return quest_; }

 private:
  DBLocal local_;
  DBUser user_;
  DBTutorial tutorial_;
  DBQuest quest_;
};

// No entry items to check and no backend to tell of a start.
class NullUserManager : public IUserManager {
 public:
  async::Task<bool> CheckStamina(bool shouldCheckServer) override;
  async::Task<OriginResponse> StartGame(relay::RelayClient* client) override;
  // A record with the defaults: never the tutorial.
  sim::RuntimePlayer CreateRuntimePlayerData(std::int32_t gameModeId) override;
  async::Task<GameResultResponse> EndGame(GameResultRequest request) override;
  async::Task<OriginResponse> EndTestModeGame(GameEndResult result) override;
  async::Task<void> BackUpRoomInfo(relay::RelayClient* client, fw::Game& game) override;
};
class NullShopManager : public IShopManager {};
class NullAdPlayManager : public IAdPlayManager {};
class NullEventLogManager : public IEventLogManager {
 public:
  void SendEventFunnel(std::int32_t, std::int32_t) override {}
  void SendGameEvent(std::string, core::Json, EventRouting) override {}
};
class NullNimbrelManager : public INimbrelManager {};
class NullLoginManager : public ILoginManager {
 public:
  async::Task<void> CloseCheck() override;
  void SetPingPongCheck(bool) override {}
};
class NullJoinGameManager : public IJoinGameManager {};
class NullSoundManager : public ISoundManager {};

}  // namespace bc::shell
