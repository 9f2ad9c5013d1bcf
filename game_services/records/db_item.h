#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/date_time.h"
#include "shell/Common/db_item_info.h"
#include "shell/Common/game_error_code.h"
#include "shell/Common/record_types.h"
#include "shell/Common/save_data.h"

namespace bc::game_services {

using shell::DBItemInfo;
using shell::ItemBox;
using shell::ItemConvert;
using shell::RecordList;

// The charge record of one rechargeable item: when its next step is due.
struct DBItemResourcesInfo {
  std::int32_t Id = 0;
  // UTC; the device's current time for a record made without arguments.
  core::DateTime ChargeTime;

  DBItemResourcesInfo();
  DBItemResourcesInfo(std::int32_t id, const core::DateTime& chargeTime) : Id(id), ChargeTime(chargeTime) {}

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("Id", self.Id);
    v("ChargeTime", self.ChargeTime);
  }
};

// An item and amount granted. Not stored.
struct RewardItemInfo {
  std::int32_t Id = 0;
  std::int64_t Count = 0;

  RewardItemInfo() = default;
  RewardItemInfo(std::int32_t id, std::int64_t count) : Id(id), Count(count) {}

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("Id", self.Id);
    v("Count", self.Count);
  }
};

// The player's inventory: one entry per owned item id and one charge record
// per rechargeable item.
class DBItem : public shell::ISaveData {
 public:
  RecordList<DBItemInfo> infos = shell::EmptyRecordList<DBItemInfo>();
  RecordList<DBItemResourcesInfo> resourcesInfos = shell::EmptyRecordList<DBItemResourcesInfo>();

  // Gold and diamonds at 0, energy full, and every charge record.
  void OnCreate() override;
  // A charge record for every rechargeable item added to the tables since.
  void OnLoad() override;

  // Adds `count` to the entry of `id`, making it from the item table when
  // missing; an id the table lacks is logged and changes nothing.
  void AddItemInfo(std::int32_t id, std::int64_t count, const std::shared_ptr<ItemBox>& parent);
  void AddItemResourcesInfo(std::int32_t id);
  std::shared_ptr<DBItemInfo> GetItemInfo(std::int32_t itemId) const;
  std::shared_ptr<DBItemResourcesInfo> GetItemResourcesInfo(std::int32_t itemResoucesId) const;
  // A held entry of the same id takes only the target's count; otherwise the
  // target itself is appended. None is ignored.
  void SetOrAddItemInfo(const std::shared_ptr<DBItemInfo>& targetItemInfo);
  // A held record of the same id takes only the target's time; otherwise the
  // target itself is appended. None is ignored.
  void SetOrAddItemResourcesInfo(const std::shared_ptr<DBItemResourcesInfo>& dBItemResourcesInfo);

  bool HasItem(std::int32_t itemId) const;
  // False for a missing item whatever the value, 0 included.
  bool IsEnoughItem(std::int32_t itemId, std::int64_t value) const;
  // The sum over mastery entries: the player's level.
  std::int64_t TotalMastery() const;
  // Ids and counts (cut to 32 bits) of the mastery-stat entries, position by position.
  std::vector<std::int32_t> GetMasteryStatKeyList() const;
  std::vector<std::int32_t> GetMasteryStatValueList() const;

  // How much the periodic charge of one item has produced since its charge
  // time, moving that time past every step counted; only the charge time
  // changes, the caller adds the amount. A failure leaves both untouched
  // and the amount 0.
  shell::GameErrorCode CheckChargeAmount(DBItemResourcesInfo& dBItemResourcesInfo, std::int32_t& chargeAmount) const;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("infos", self.infos);
    v("resourcesInfos", self.resourcesInfos);
  }
};

}  // namespace bc::game_services
