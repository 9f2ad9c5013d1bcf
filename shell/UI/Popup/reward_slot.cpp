/*
 * Writes an item row's sprite and its count, as plain decimal digits, into the slot's two
 * references, skipping whichever is not set.
 */
#include "shell/UI/Popup/reward_slot.h"

#include <string>

#include "data/tables/rows/item_rows.h"
#include "platform/engine/ui/image.h"

namespace bc::shell {

void RewardSlot::SetInfo(const data::ItemTable& row, std::int64_t count) {
  if (engine::Image* image = icon.Get()) image->sprite = row.GetSprite();
  if (engine::TextLabel* label = countText.Get()) label->text = std::to_string(count);
}

}  // namespace bc::shell
