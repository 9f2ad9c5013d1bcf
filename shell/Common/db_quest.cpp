/*
 * Keeps one progress entry per quest and one reset time per quest group, tied to the table rows by
 * id. Creating and loading a record both fill it through the two add methods, which skip an id
 * already held, so a repeated pass over the tables leaves existing progress alone. Whether a
 * reward can be taken is worked out from the held entry, its quest row and that row's group,
 * against a point goal summed level by level.
 */
#include "shell/Common/db_quest.h"

#include <cmath>

#include "data/tables/record_enums.h"
#include "data/tables/rows/quest_rows.h"
#include "data/tables/table_loader.h"
#include "shell/Common/reset_utils.h"
#include "shell/Common/time_wrapper.h"

namespace bc::shell {

DBQuestGroupInfo::DBQuestGroupInfo() : ResetTime(shared::TimeWrapper::UtcNow()) {}

void DBQuest::AddQuestInfo(std::int32_t tableDataId) {
  if (GetInfo(tableDataId)) return;
  const auto row = data::TableLoader::GetTable<data::QuestTable>(tableDataId);
  auto entry = std::make_shared<DBQuestInfo>();
  entry->Id = tableDataId;
  entry->Level = 1;
  // An id without a table row still gets an entry, with type 0.
  entry->QuestType = row ? row->QuestType : 0;
  entry->TotalPoint = entry->QuestType == static_cast<std::int32_t>(data::EQuestType::Login) ? 1 : 0;
  entry->IsRewarded = false;
  if (!infos) infos.emplace();
  infos->push_back(std::move(entry));
}

void DBQuest::AddQuestGroupInfo(std::int32_t tableDataId) {
  if (FindRecord(groupInfos, &DBQuestGroupInfo::Id, tableDataId)) return;
  const auto row = data::TableLoader::GetTable<data::QuestGroupTable>(tableDataId);
  auto entry = std::make_shared<DBQuestGroupInfo>();
  entry->Id = tableDataId;
  // A group that never resets only records when it was made; the server's
  // "local time" is taken as UTC so that every stored time has one kind.
  entry->ResetTime = row && row->IsReset ? shared::ResetUtils::GetNextResetDateTime(row->ResetPeriod, row->ResetTime)
                                         : shared::TimeWrapper::UtcNow();
  if (!groupInfos) groupInfos.emplace();
  groupInfos->push_back(std::move(entry));
}

void DBQuest::OnCreate() {
  if (const auto quests = data::TableLoader::GetTableList<data::QuestTable>()) {
    for (const auto& row : *quests) AddQuestInfo(row->Id);
  }
  if (const auto groups = data::TableLoader::GetTableList<data::QuestGroupTable>()) {
    for (const auto& row : *groups) AddQuestGroupInfo(row->Id);
  }
}

void DBQuest::OnLoad() {
  // Both lists must exist before their sizes are read below.
  if (!infos) infos.emplace();
  if (!groupInfos) groupInfos.emplace();
  const auto quests = data::TableLoader::GetTableList<data::QuestTable>();
  if (quests && infos->size() != quests->size()) {
    for (const auto& row : *quests) AddQuestInfo(row->Id);
  }
  const auto groups = data::TableLoader::GetTableList<data::QuestGroupTable>();
  if (groups && groupInfos->size() != groups->size()) {
    for (const auto& row : *groups) AddQuestGroupInfo(row->Id);
  }
}

std::shared_ptr<DBQuestInfo> DBQuest::GetInfo(std::int32_t tableDataId) const {
  return FindRecord(infos, &DBQuestInfo::Id, tableDataId);
}

void DBQuest::SetInfo(const std::shared_ptr<DBQuestInfo>& targetQuestInfo) {
  if (!targetQuestInfo) return;
  // The write goes to the held entry itself, which keeps its own QuestType and IsUsed.
  const auto held = GetInfo(targetQuestInfo->Id);
  if (!held) return;
  held->Level = targetQuestInfo->Level;
  held->TotalPoint = targetQuestInfo->TotalPoint;
  held->IsRewarded = targetQuestInfo->IsRewarded;
}

bool DBQuest::IsCanClear(std::int32_t tableDataId) const {
  return GetErrorCode_IsCanClear(tableDataId) == shell::GameErrorCode::Success;
}

shell::GameErrorCode DBQuest::GetErrorCode_IsCanClear(std::int32_t tableDataId) const {
  const auto entry = GetInfo(tableDataId);
  if (!entry) return shell::GameErrorCode::NotFoundDB;
  const auto row = data::TableLoader::GetTable<data::QuestTable>(entry->Id);
  if (!row) return shell::GameErrorCode::InvalidTable;
  const auto group = data::TableLoader::GetTable<data::QuestGroupTable>(row->GroupId);
  if (!group) return shell::GameErrorCode::InvalidTable;
  std::int32_t targetLevel = 1;
  // A negative ResetPeriod means a levelled quest: the goal follows the entry's level and
  // IsRewarded is not consulted. In other groups the goal is that of level 1, and a set IsRewarded
  // refuses the reward.
  if (group->ResetPeriod < 0) {
    targetLevel = entry->Level;
    // The top level itself can still be cleared: with QuestMaxLevel 5, level 5 passes and level 6
    // is refused.
    if (entry->Level > row->QuestMaxLevel) return shell::GameErrorCode::AlreadyMaxLevel;
  } else if (entry->IsRewarded) {
    return shell::GameErrorCode::AlreadyGetReward;
  }
  // TotalPoint is cumulative, so it is compared with the sum over all levels up to the target;
  // reaching the sum exactly is enough.
  if (entry->TotalPoint < GetNeedQuestPoint(*row, targetLevel)) return shell::GameErrorCode::InValidRequest;
  return shell::GameErrorCode::Success;
}

std::int32_t DBQuest::GetNeedQuestPoint(const data::QuestTable& questTable, std::int32_t targetLevel) {
  // Single precision throughout, and this file is built without contraction:
  // a fused multiply-add would round the product differently and move a half.
  std::int32_t total = 0;
  // Each level's term is rounded before it is added. With QuestMinusValue 1, QuestMultValue 2.5
  // and QuestGoal 10, levels 1 to 3 give 10, 12.5 (rounded to 12) and 15, so target level 3 needs
  // 37.
  for (std::int32_t i = 1; i <= targetLevel; ++i) {
    const float product = (static_cast<float>(i) - questTable.QuestMinusValue) * questTable.QuestMultValue;
    const float term = product + static_cast<float>(questTable.QuestGoal);
    total += static_cast<std::int32_t>(std::nearbyint(term));
  }
  return total;
}

}  // namespace bc::shell
