#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/date_time.h"
#include "shell/Common/game_error_code.h"
#include "shell/Common/record_types.h"
#include "shell/Common/save_data.h"

namespace bc::data {
struct QuestTable;
}

namespace bc::shell {

// The player's progress in one quest.
struct DBQuestInfo {
  std::int32_t Id = 0;
  // The current level of a levelled quest.
  std::int32_t Level = 1;
  // An EQuestType value.
  std::int32_t QuestType = 0;
  // Points collected; cumulative over all levels of a levelled quest.
  std::int32_t TotalPoint = 0;
  // A once-per-reset quest's reward has been taken.
  bool IsRewarded = false;
  // Kept by the server.
  bool IsUsed = false;

  friend bool operator==(const DBQuestInfo&, const DBQuestInfo&) = default;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("Id", self.Id);
    v("Level", self.Level);
    v("QuestType", self.QuestType);
    v("TotalPoint", self.TotalPoint);
    v("IsRewarded", self.IsRewarded);
    v("IsUsed", self.IsUsed);
  }
};

// When one quest group resets next.
struct DBQuestGroupInfo {
  std::int32_t Id = 0;
  // UTC; the shared clock's now at construction.
  core::DateTime ResetTime;
  // Kept by the server.
  bool IsUsed = false;

  DBQuestGroupInfo();

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("Id", self.Id);
    v("ResetTime", self.ResetTime);
    v("IsUsed", self.IsUsed);
  }
};

// The player's quest record: every quest's progress and every group's next reset.
class DBQuest : public ISaveData {
 public:
  RecordList<DBQuestInfo> infos = EmptyRecordList<DBQuestInfo>();
  RecordList<DBQuestGroupInfo> groupInfos = EmptyRecordList<DBQuestGroupInfo>();

  // An entry for every quest, then for every group, in table order.
  void OnCreate() override;
  // Adds the entries of quests and groups added to the tables since; entries
  // of removed rows stay.
  void OnLoad() override;

  void AddQuestInfo(std::int32_t tableDataId);
  void AddQuestGroupInfo(std::int32_t tableDataId);
  std::shared_ptr<DBQuestInfo> GetInfo(std::int32_t tableDataId) const;
  // Copies level, points and the reward flag onto the held entry of the same
  // id; an unknown id (or none) changes nothing.
  void SetInfo(const std::shared_ptr<DBQuestInfo>& targetQuestInfo);

  // Whether the quest's reward can be taken now, and the reason when not.
  bool IsCanClear(std::int32_t tableDataId) const;
  shell::GameErrorCode GetErrorCode_IsCanClear(std::int32_t tableDataId) const;

  // The points needed in all to reach `targetLevel`: the sum over the levels
  // of the rounded single-precision goal, halves to even; 0 below level 1.
  static std::int32_t GetNeedQuestPoint(const data::QuestTable& questTable, std::int32_t targetLevel);

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("infos", self.infos);
    v("groupInfos", self.groupInfos);
  }
};

}  // namespace bc::shell
