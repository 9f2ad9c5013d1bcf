#pragma once

#include <memory>

#include "data/tables/record_enums.h"
#include "shell/Common/db_item_info.h"
#include "shell/Common/db_quest.h"
#include "shell/Common/db_tutorial.h"
#include "shell/Common/origin_response.h"
#include "shell/Common/record_types.h"

namespace bc::shell {

// The call that marks a tutorial done on the backend.
struct TutorialEndRequest {
  data::ETutorialType tutorialType = data::ETutorialType::None;
};
struct TutorialEndResponse : OriginResponse {
  using OriginResponse::OriginResponse;
  RecordList<DBItemInfo> ChangedItems = EmptyRecordList<DBItemInfo>();
  std::shared_ptr<DBTutorialInfo> EndTutorialInfo;
  // Present when finishing the tutorial advanced the weapon-level quest.
  std::shared_ptr<DBQuestInfo> WeaponLevelQeustInfo;
};

}  // namespace bc::shell
