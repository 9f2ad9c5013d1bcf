#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/Common/db_item_info.h"

namespace bc::game_services {

// Identifies an item entry by its item, its conversion and its box; a key
// built with only the flag is also the hasher and equality of a map of such
// keys, comparing with or without the box:
//   std::unordered_map<ItemDataKey, V, ItemDataKey, ItemDataKey> m(8, ItemDataKey(true), ItemDataKey(true));
struct ItemDataKey {
  std::int32_t itemId = 0;
  // -1 when the item was not converted.
  std::int32_t convertOriginalItemId = 0;
  // -1 when the item has no box.
  std::int32_t parentBoxId = 0;
  std::int32_t boxOrderId = 0;
  bool ignoreBoxId = false;

  ItemDataKey() = default;
  explicit ItemDataKey(bool isIgnoreBoxId) : ignoreBoxId(isIgnoreBoxId) {}
  explicit ItemDataKey(const shell::DBItemInfo& itemData);

  bool Equals(const ItemDataKey& x, const ItemDataKey& y) const;
  std::int32_t GetHashCode(const ItemDataKey& obj) const;

  std::size_t operator()(const ItemDataKey& obj) const { return static_cast<std::uint32_t>(GetHashCode(obj)); }
  bool operator()(const ItemDataKey& x, const ItemDataKey& y) const { return Equals(x, y); }
};

}  // namespace bc::game_services
