#pragma once

#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/skills/player_skill_base.h"
#include "sim/state/state_enums.h"

namespace bc::sim {

using EntryField = FP PlayerSkillData::*;

// The numbers of an entry that upgrades read and change, by short name.
namespace entry_fields {
inline constexpr EntryField A = &PlayerSkillData::ValueA;
inline constexpr EntryField B = &PlayerSkillData::ValueB;
inline constexpr EntryField C = &PlayerSkillData::ValueC;
inline constexpr EntryField D = &PlayerSkillData::ValueD;
inline constexpr EntryField E = &PlayerSkillData::ValueE;
inline constexpr EntryField F = &PlayerSkillData::ValueF;
inline constexpr EntryField G = &PlayerSkillData::ValueG;
inline constexpr EntryField H = &PlayerSkillData::ValueH;
inline constexpr EntryField Cond = &PlayerSkillData::ConditionValue;
}  // namespace entry_fields

// One change to a number of the target entry: = replaces, += adds, ×= is
// the fixed-point product. The source is a number of the upgrade's own
// entry, or (FromRowId) the upgrade row's Id as a whole number.
struct TargetTune {
  enum class Op { Set, Add, Multiply };
  EntryField Field = nullptr;
  Op Operation = Op::Set;
  EntryField Source = nullptr;
  bool FromRowId = false;
};

// One addition to the owner's weapon stats from a number of the entry.
struct StatGain {
  EStat Stat = EStat::AttackRate;
  EntryField Source = nullptr;
  bool Subtract = false;
};

// The upgrades that act once, when their entry is initialised: first the
// changes to the target entry in order, then the stat additions in order.
// An upgrade with target changes does nothing at all when the owner has no
// target entry.
class InitialUpgrade : public PlayerSkillBase {
 public:
  InitialUpgrade(std::vector<TargetTune> tunes, std::vector<StatGain> gains) : tunes_(std::move(tunes)), gains_(std::move(gains)) {}
  void OnInitialize(fw::Frame& f, PlayerSkillData& d) const override;

  const std::vector<TargetTune>& Tunes() const { return tunes_; }
  const std::vector<StatGain>& Gains() const { return gains_; }

 private:
  std::vector<TargetTune> tunes_;
  std::vector<StatGain> gains_;
};

// Applies one change to `target` from the upgrade entry `d`.
void ApplyTune(const TargetTune& tune, const PlayerSkillData& d, PlayerSkillData& target);

// The upgrades above, each under its StringId; CA_300013 also has a hook
// and is registered with the hook upgrades.
void RegisterInitialUpgradeTypes(fw::AssetStore& store);

// The target changes and stat additions of CA_300013's initialisation.
InitialUpgrade MakeCa300013Initial();

}  // namespace bc::sim
