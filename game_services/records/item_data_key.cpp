/*
 * Builds item keys and compares and hashes them, with or without the box fields.
 */
#include "game_services/records/item_data_key.h"

namespace bc::game_services {

ItemDataKey::ItemDataKey(const shell::DBItemInfo& itemData)
    : itemId(itemData.Id),
      convertOriginalItemId(itemData.itemConvert ? itemData.itemConvert->originalItemId : -1),
      parentBoxId(itemData.parentBox ? itemData.parentBox->boxId : -1),
      boxOrderId(itemData.parentBox ? itemData.parentBox->boxOrder : -1) {}

bool ItemDataKey::Equals(const ItemDataKey& x, const ItemDataKey& y) const {
  if (x.itemId != y.itemId || x.convertOriginalItemId != y.convertOriginalItemId) return false;
  return ignoreBoxId || (x.boxOrderId == y.boxOrderId && x.parentBoxId == y.parentBoxId);
}

std::int32_t ItemDataKey::GetHashCode(const ItemDataKey& obj) const {
  std::int32_t hash = obj.itemId ^ obj.convertOriginalItemId;
  // The flag is read from the hasher, not from obj, and must match the one Equals uses, or equal
  // keys could hash differently. Without a box, -1 ^ -1 is 0, so the hash is unchanged.
  if (!ignoreBoxId) hash ^= obj.boxOrderId ^ obj.parentBoxId;
  return hash;
}

}  // namespace bc::game_services
