#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/record_enums.h"
#include "shell/Common/origin_response.h"
#include "shell/UI/Popup/db_item_info.h"

namespace bc::shell {

// The player's record of one tutorial.
struct DBTutorialInfo {
  data::ETutorialType tutorialType = data::ETutorialType::None;
  bool isClear = false;
  friend bool operator==(const DBTutorialInfo&, const DBTutorialInfo&) = default;
};

// The player's record of one quest.
struct DBQuestInfo {
  std::int32_t questId = 0;
  std::int64_t value = 0;
  friend bool operator==(const DBQuestInfo&, const DBQuestInfo&) = default;
};

// The call that marks a tutorial done on the backend.
struct TutorialEndRequest {
  data::ETutorialType tutorialType = data::ETutorialType::None;
};
struct TutorialEndResponse : OriginResponse {
  using OriginResponse::OriginResponse;
  std::vector<DBItemInfo> ChangedItems;
  DBTutorialInfo EndTutorialInfo;
  // Present when finishing the tutorial advanced the weapon-level quest.
  std::optional<DBQuestInfo> WeaponLevelQeustInfo;
};

}  // namespace bc::shell
