#pragma once

#include <cstdint>
#include <memory>

#include "shell/Common/record_types.h"
#include "shell/Common/save_data.h"

namespace bc::shell {

// The player's progress in one tutorial.
struct DBTutorialInfo {
  // An ETutorialType value.
  std::int32_t TypeId = 0;
  bool IsClear = false;

  DBTutorialInfo() = default;
  DBTutorialInfo(std::int32_t typeId, bool isClear) : TypeId(typeId), IsClear(isClear) {}
  friend bool operator==(const DBTutorialInfo&, const DBTutorialInfo&) = default;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("TypeId", self.TypeId);
    v("IsClear", self.IsClear);
  }
};

// The player's tutorial record, one entry per tutorial type.
class DBTutorial : public ISaveData {
 public:
  RecordList<DBTutorialInfo> infos = EmptyRecordList<DBTutorialInfo>();

  // One entry for each tutorial type of the tutorial table, in order of first appearance.
  void OnCreate() override;

  // The entry of `type`, made (not cleared) and appended when missing.
  std::shared_ptr<DBTutorialInfo> GetOrAddTutorialInfo(std::int32_t type);
  std::shared_ptr<DBTutorialInfo> GetTutorialInfo(std::int32_t tutorialTypeId) const;
  // An entry of that type already held is replaced by the given object itself,
  // moved to the end; a new type gets a copy. None is ignored.
  void SetOrAddTutorialInfo(const std::shared_ptr<DBTutorialInfo>& targetInfo);

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("infos", self.infos);
  }
};

}  // namespace bc::shell
