#pragma once

#include <cstdint>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/text_label.h"
#include "shell/shell_prefab_components.h"

namespace bc::engine {
class Image;
}
namespace bc::data {
struct ItemTable;
}

namespace bc::shell {

// One row of the reward list: the item's icon and how many.
class RewardSlot : public engine::Component, public TemplateLinked {
 public:
  engine::ObjectRef<engine::Image> icon;
  engine::ObjectRef<engine::TextLabel> countText;

  void SetInfo(const data::ItemTable& row, std::int64_t count);
};

}  // namespace bc::shell
