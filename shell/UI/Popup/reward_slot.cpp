#include "shell/UI/Popup/reward_slot.h"

#include <string>

#include "data/tables/rows/item_rows.h"
#include "shell/UI/Popup/image_sprite.h"

namespace bc::shell {

void RewardSlot::SetInfo(const data::ItemTable& row, std::int64_t count) {
  if (engine::Image* image = icon.Get()) ShowSpriteNamed(*image, row.IconName);
  if (engine::TextLabel* label = countText.Get()) label->text = std::to_string(count);
}

}  // namespace bc::shell
