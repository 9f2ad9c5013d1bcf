#pragma once

#include <cstdint>
#include <memory>

#include "shell/Common/record_types.h"
#include "shell/Common/save_data.h"

namespace bc::game_services {

using shell::RecordList;

// One reward step and whether it was claimed.
struct RewardStepInfo {
  std::int32_t Id = 0;
  bool IsRewarded = false;

  RewardStepInfo() = default;
  RewardStepInfo(std::int32_t id, bool isReward) : Id(id), IsRewarded(isReward) {}

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("Id", self.Id);
    v("IsRewarded", self.IsRewarded);
  }
};

// The claimed steps of one reward track; both tracks share this shape.
template <typename Info>
class RewardSteps : public shell::ISaveData {
 public:
  RecordList<Info> infos = shell::EmptyRecordList<Info>();

  std::shared_ptr<Info> GetInfo(std::int32_t id) const { return shell::FindRecord(infos, &Info::Id, id); }
  // The entry, made unclaimed and appended when missing.
  std::shared_ptr<Info> GetOrAddInfo(std::int32_t id) {
    if (auto held = GetInfo(id)) return held;
    auto made = std::make_shared<Info>(id, false);
    Append(made);
    return made;
  }
  // Appends the given object when no entry has its id; a held entry stays as it is. None is ignored.
  void SetOrAddInfo(const std::shared_ptr<Info>& info) {
    if (info && !GetInfo(info->Id)) Append(info);
  }

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("infos", self.infos);
  }

 private:
  void Append(std::shared_ptr<Info> info) {
    if (!infos) infos.emplace();
    infos->push_back(std::move(info));
  }
};

struct DBMasteryRewardInfo : RewardStepInfo {
  using RewardStepInfo::RewardStepInfo;
};
struct DBWaveClearRewardInfo : RewardStepInfo {
  using RewardStepInfo::RewardStepInfo;
};

// The claimed steps of the mastery pass.
class DBMasteryReward : public RewardSteps<DBMasteryRewardInfo> {};
// The claimed wave-clear rewards.
class DBWaveClearReward : public RewardSteps<DBWaveClearRewardInfo> {};

}  // namespace bc::game_services
