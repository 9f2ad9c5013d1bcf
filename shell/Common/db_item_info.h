#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/date_time.h"

namespace bc::shell {

// The box that holds an item entry. Not stored.
struct ItemBox {
  std::int32_t boxId = 0;
  std::int32_t boxOrder = 0;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("boxId", self.boxId);
    v("boxOrder", self.boxOrder);
  }
};

// The conversion that produced an item entry. Not stored.
struct ItemConvert {
  std::int32_t originalItemId = 0;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("originalItemId", self.originalItemId);
  }
};

// One owned item of the player: its id, the level and type copied from the
// item table when the entry was made, and the amount owned.
struct DBItemInfo {
  std::int32_t Id = 0;
  std::int32_t Level = 0;
  // An EItemType value.
  std::int32_t ItemType = 0;
  std::int64_t Count = 0;
  // UTC; the shared clock's now at construction.
  core::DateTime RemainTime;
  std::shared_ptr<ItemBox> parentBox;
  std::shared_ptr<ItemConvert> itemConvert;

  DBItemInfo();
  DBItemInfo(std::int32_t id, std::int64_t count);

  // A new entry with every member copied; the box and the conversion are shared.
  std::shared_ptr<DBItemInfo> Clone() const;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("Id", self.Id);
    v("Level", self.Level);
    v("ItemType", self.ItemType);
    v("Count", self.Count);
    v("RemainTime", self.RemainTime);
    v("parentBox", self.parentBox);
    v("itemConvert", self.itemConvert);
  }
};

}  // namespace bc::shell
