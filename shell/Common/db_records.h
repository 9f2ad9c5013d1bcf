#pragma once

#include <vector>

#include "shell/Common/tutorial_end_records.h"

namespace bc::shell {

// Cached records, at most one per value of the `Key` field.
template <typename Info, auto Key>
class RecordsByKey {
 public:
  // Replaces the record with the same key, or adds it.
  void Put(const Info& info) {
    for (auto& held : infos_) {
      if (held.*Key == info.*Key) {
        held = info;
        return;
      }
    }
    infos_.push_back(info);
  }
  const std::vector<Info>& Infos() const { return infos_; }

 private:
  std::vector<Info> infos_;
};

// The cached tutorial records, one per tutorial type.
class DBTutorial : public RecordsByKey<DBTutorialInfo, &DBTutorialInfo::tutorialType> {
 public:
  void SetOrAddTutorialInfo(const DBTutorialInfo& info) { Put(info); }
};

// The cached quest records, one per quest.
class DBQuest : public RecordsByKey<DBQuestInfo, &DBQuestInfo::questId> {
 public:
  void SetInfo(const DBQuestInfo& info) { Put(info); }
};

}  // namespace bc::shell
