/*
 * Keeps the tutorial entries in one optional list, in which additions made through these methods
 * leave at most one entry per TypeId. OnCreate walks the tutorial table and adds through the same
 * look-up-then-append path that later callers use. An absent list reads as holding nothing, and it
 * is created only when an entry is about to go in.
 */
#include "shell/Common/db_tutorial.h"

#include <algorithm>

#include "data/tables/rows/misc_rows.h"
#include "data/tables/table_loader.h"

namespace bc::shell {

void DBTutorial::OnCreate() {
  const auto rows = data::TableLoader::GetTableList<data::TutorialTable>();
  if (!rows) return;
  // Adding is idempotent per type, so repeated types keep their first place.
  for (const auto& row : *rows) GetOrAddTutorialInfo(row->TutorialType);
}

std::shared_ptr<DBTutorialInfo> DBTutorial::GetOrAddTutorialInfo(std::int32_t type) {
  if (auto held = GetTutorialInfo(type)) return held;
  if (!infos) infos.emplace();
  auto made = std::make_shared<DBTutorialInfo>(type, false);
  infos->push_back(made);
  return made;
}

std::shared_ptr<DBTutorialInfo> DBTutorial::GetTutorialInfo(std::int32_t tutorialTypeId) const {
  return FindRecord(infos, &DBTutorialInfo::TypeId, tutorialTypeId);
}

void DBTutorial::SetOrAddTutorialInfo(const std::shared_ptr<DBTutorialInfo>& targetInfo) {
  if (!targetInfo) return;
  if (!infos) infos.emplace();
  const auto held = std::find_if(infos->begin(), infos->end(), [&](const auto& entry) {
    return entry && entry->TypeId == targetInfo->TypeId;
  });
  // Entries of types 1, 2, 3 given a new object of type 2 become 1, 3, 2, and that entry is then
  // shared with the caller.
  if (held != infos->end()) {
    infos->erase(held);
    infos->push_back(targetInfo);
  } else {
    infos->push_back(std::make_shared<DBTutorialInfo>(targetInfo->TypeId, targetInfo->IsClear));
  }
}

}  // namespace bc::shell
