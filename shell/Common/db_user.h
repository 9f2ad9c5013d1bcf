#pragma once

#include <cstdint>

#include "platform/core/date_time.h"
#include "shell/Common/record_types.h"
#include "shell/Common/save_data.h"

namespace bc::shell {

// The player's profile and progress. The client reads the nickname, the
// mode progress, the first-rename flag and the best waves; the rest serves
// the server.
class DBUser : public ISaveData {
 public:
  RecordText Nickname;
  std::int32_t MaxModeId = 1;
  std::int32_t MaxClearModeId = 0;
  core::DateTime CreatedAt;
  core::DateTime LastedLoginAt = core::DateTime::UnixEpoch();
  core::DateTime DeletedAt = core::DateTime::UnixEpoch();
  bool IsBan = false;
  core::DateTime BlockStartTime = core::DateTime::UnixEpoch();
  std::int32_t BlockDays = 0;
  RecordText BlockReason;
  std::int32_t BlockStatus = 0;
  RecordText BlockTypeKey;
  RecordText Country;
  RecordText Device;
  RecordText Version;
  RecordText DeviceGuid;
  bool IsFirstNameChanged = false;
  std::int32_t ClearCount = 0;
  std::int64_t NormalKillCount = 0;
  std::int32_t BossKillCount = 0;
  std::int32_t TotalAbilityGetCount = 0;
  std::int32_t EaseyModeClearWave = 0;
  std::int32_t NormalModeClearWave = 0;

  // A new player: created now, a random "Sword" name of seven digits, the
  // first mode unlocked and none cleared.
  void OnCreate() override;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("Nickname", self.Nickname);
    v("MaxModeId", self.MaxModeId);
    v("MaxClearModeId", self.MaxClearModeId);
    v("CreatedAt", self.CreatedAt);
    v("LastedLoginAt", self.LastedLoginAt);
    v("DeletedAt", self.DeletedAt);
    v("IsBan", self.IsBan);
    v("BlockStartTime", self.BlockStartTime);
    v("BlockDays", self.BlockDays);
    v("BlockReason", self.BlockReason);
    v("BlockStatus", self.BlockStatus);
    v("BlockTypeKey", self.BlockTypeKey);
    v("Country", self.Country);
    v("Device", self.Device);
    v("Version", self.Version);
    v("DeviceGuid", self.DeviceGuid);
    v("IsFirstNameChanged", self.IsFirstNameChanged);
    v("ClearCount", self.ClearCount);
    v("NormalKillCount", self.NormalKillCount);
    v("BossKillCount", self.BossKillCount);
    v("TotalAbilityGetCount", self.TotalAbilityGetCount);
    v("EaseyModeClearWave", self.EaseyModeClearWave);
    v("NormalModeClearWave", self.NormalModeClearWave);
  }
};

}  // namespace bc::shell
