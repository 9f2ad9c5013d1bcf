#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/column_enums.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

using data::EPlayerSkillType;

// One skill entry a player owns (ability, weapon skill, passive or upgrade):
// its numbers copied from the tables and the working state of its asset.
// Fields in declaration order; fillers keep the layout free of padding.
struct PlayerSkillData {
  String64 StringId;  // names the entry's asset
  PlayerRef MPlayerRef;
  EPlayerSkillType MPlayerSkillType = EPlayerSkillType::None;
  std::uint8_t Filler0[3] = {};
  FP ConditionValue;
  FP Tmp_CondValue;
  Bool32 IsInit;
  std::int32_t Filler1 = 0;
  FP ValueA;
  FP ValueB;
  FP ValueC;
  FP ValueD;
  FP ValueE;
  FP ValueF;
  FP ValueG;
  FP ValueH;
  FP ValueI;
  FP ValueJ;
  FP TotalTime;  // seconds of the skill's timed action
  FP PointTime;
  FP ElapsedTime;
  FP WaitingTIme;
  std::int32_t WaitingIndex = 0;
  ESkillDataState MState = ESkillDataState::OnIdle;
  std::uint8_t Filler2[3] = {};
  FP ActiveValue;
  List<EntityRef> ActiveEntityList;
  std::int32_t Filler3 = 0;

  // The row of table T whose StringId is this entry's, or none.
  template <typename T>
  std::shared_ptr<const T> GetTable() const {
    return data::TableLoader::GetTable<T>(StringId.View());
  }

  // The owner's entry whose StringId is the TargetId of this entry's
  // ability row; nullptr when the owner has no holder, the row is missing
  // or no entry matches.
  PlayerSkillData* GetTargetSkillData(fw::Frame& f) const;
};

// The skill holder of one player: its entries in the order they were added.
struct PlayerSkill {
  List<EntityRef> PlayerSkillDataList;

  // Each makes one new entry for targetRef from the rows of tableId and
  // appends it; nothing when a row is missing.
  void AddPlayerSkill_Ability(fw::Frame& f, PlayerRef targetRef, std::int32_t tableId);
  void AddPlayerSkill_WeaponSkill(fw::Frame& f, PlayerRef targetRef, std::int32_t tableId);
  void AddPlayerSkill_WeaponUpgrade(fw::Frame& f, PlayerRef targetRef, std::int32_t tableId);

  // The first entry in list order with that StringId, or nullptr.
  PlayerSkillData* GetSkillData(fw::Frame& f, std::string_view id) const;
  // Copies of the first Active / Passive entry; all-zero when there is none.
  PlayerSkillData GetActiveSkillData(fw::Frame& f) const;
  PlayerSkillData GetPassiveSkillData(fw::Frame& f) const;
  // Copies of every Upgrade / Ability entry, in list order.
  std::vector<PlayerSkillData> GetPlayerUpgradeDataList(fw::Frame& f) const;
  std::vector<PlayerSkillData> GetPlayerAbilityDataList(fw::Frame& f) const;
  // The entries, in list order (an empty list when none was made).
  std::vector<EntityRef> Entries(fw::Frame& f) const;
};

// The frame's skill lookups by player.
struct SkillLookup {
  // The PlayerSkill of the player's skill holder, or nullptr.
  static PlayerSkill* GetPlayerSkill(fw::Frame& f, PlayerRef p);
  // The first entry with that StringId.
  static PlayerSkillData* GetPlayerSkillData(fw::Frame& f, PlayerRef p, std::string_view id);
  // The last entry with that StringId.
  static PlayerSkillData* GetSkillData(fw::Frame& f, PlayerRef p, std::string_view id);
  // The first entry of kind Active / Passive (the caller may change it).
  static PlayerSkillData* GetActiveSkillData(fw::Frame& f, PlayerRef p);
  static PlayerSkillData* GetPassiveSkillData(fw::Frame& f, PlayerRef p);
};

static_assert(fw::FrameData<PlayerSkillData>);
static_assert(fw::FrameData<PlayerSkill>);

// Registers both components; removing one frees its lists.
void AddSkillComponents(fw::Schema& schema);

}  // namespace bc::sim
