#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/text_label.h"
#include "shell/Common/db_item_info.h"
#include "shell/UI/Popup/base_popup.h"
#include "shell/UI/Popup/reward_slot.h"

namespace bc::shell {

// The list of rewards just received, one row per item.
class GotRewardPopup : public BasePopup {
 public:
  static constexpr std::string_view kPopupName = "GotRewardPopup";
  static constexpr std::string_view kRewardEffect = "outgame_tovik_reward_popup";

  engine::ObjectRef<engine::TextLabel> titleText;
  engine::ObjectRef<engine::GameObject> slotParent;  // where the rows go; the popup itself when none
  std::string slotTemplate;                          // resource path of one row

  // The rows made by the last SetInfo.
  std::vector<engine::ObjectRef<RewardSlot>> slots;
  // Effects asked for, by name, in order. There is no effect player yet, so
  // the request is what the popup leaves behind.
  std::vector<std::string> playedEffects;

  // `title` is already localised. An item without a table row keeps an
  // empty row and is logged.
  void SetInfo(std::string_view title, const std::vector<DBItemInfo>& rewardItems);

 private:
  RewardSlot* AddSlot();

  std::optional<core::Json> slotJson_;
};

}  // namespace bc::shell
