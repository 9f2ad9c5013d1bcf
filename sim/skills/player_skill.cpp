/*
 * Builds, stores and finds the skill entries of a player. Each entry is a PlayerSkillData
 * component on an entity of its own, and the owner's PlayerSkill holds the list of those entities.
 * The Add methods turn a skill row and its value row into an entry and append it; the getters scan
 * the list in order. SkillLookup first resolves the player's slot to the holder. Getters that
 * return a pointer give access to the stored entry, the others hand out copies.
 */
#include <algorithm>

#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "sim/skills/skill_asset_cache.h"
#include "sim/skills/skill_tables.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

using data::EAbilityClass;
using data::EQuestType;

// Maps a value's index to its field so that MakeEntry can fill them in a loop. The order must
// follow the value columns, and valueCount may not exceed the ten fields listed.
FP PlayerSkillData::*const kValues[10] = {&PlayerSkillData::ValueA, &PlayerSkillData::ValueB, &PlayerSkillData::ValueC,
                                          &PlayerSkillData::ValueD, &PlayerSkillData::ValueE, &PlayerSkillData::ValueF,
                                          &PlayerSkillData::ValueG, &PlayerSkillData::ValueH, &PlayerSkillData::ValueI,
                                          &PlayerSkillData::ValueJ};

// A new entry from its two rows, copying the first valueCount values.
PlayerSkillData MakeEntry(fw::Frame& f, PlayerRef owner, const SkillRow& row, const SkillValueRow& values, EPlayerSkillType type,
                          int valueCount) {
  PlayerSkillData d;
  d.StringId.Assign(row.StringId);
  d.MPlayerRef = owner;
  d.MPlayerSkillType = type;
  d.ConditionValue = FP(values.ConditionValue);
  // Fields past valueCount keep their defaults: a count of 7 fills ValueA to ValueG and leaves
  // ValueH to ValueJ as they were.
  for (int i = 0; i < valueCount; ++i) d.*kValues[i] = Tools::ConvertToFP(values.Values[static_cast<std::size_t>(i)]);
  d.TotalTime = Tools::ConvertToFP(row.TotalTime);
  d.PointTime = Tools::ConvertToFP(row.PointTime);
  // This heap allocation is why AppendEntry takes a function and not a finished entry: building
  // the entry earlier would move it ahead of the entity's creation.
  d.ActiveEntityList = f.AllocateList<EntityRef>(8);
  return d;
}

// Classes other than these three give nullopt, and the caller then records no quest progress.
std::optional<EQuestType> QuestOfClass(EAbilityClass c) {
  switch (c) {
    case EAbilityClass::Attack: return EQuestType::AbilityGetCount_Attack;
    case EAbilityClass::Defense: return EQuestType::AbilityGetCount_Defense;
    case EAbilityClass::Utility: return EQuestType::AbilityGetCount_Utility;
    default: return std::nullopt;
  }
}

template <typename Pick>
std::vector<PlayerSkillData> Copies(fw::Frame& f, const PlayerSkill& skill, Pick&& pick) {
  std::vector<PlayerSkillData> out;
  for (const EntityRef e : skill.Entries(f)) {
    if (const auto* d = f.TryGet<PlayerSkillData>(e); d != nullptr && pick(*d)) out.push_back(*d);
  }
  return out;
}

// Returns the stored component itself, so writes through the pointer reach the entry; with several
// of one type the earliest added wins.
PlayerSkillData* FirstOfType(fw::Frame& f, const PlayerSkill& skill, EPlayerSkillType type) {
  for (const EntityRef e : skill.Entries(f)) {
    if (auto* d = f.TryGet<PlayerSkillData>(e); d != nullptr && d->MPlayerSkillType == type) return d;
  }
  return nullptr;
}

// Makes one skill entry's entity and appends it to the owner's list, which is
// allocated on first use. The entry is built after the entity is created so
// heap allocations keep the same order on every device.
template <typename MakeEntryFn>
void AppendEntry(fw::Frame& f, List<EntityRef>& list, MakeEntryFn&& make) {
  // The list is a reference to the owner's field, so the new handle is kept there for the next
  // append.
  if (list.IsNull()) list = f.AllocateList<EntityRef>(8);
  const EntityRef e = f.Create();
  f.Add(e, make());
  // Resolved only now, after make() has done its own allocation, so no view of the list is held
  // across it.
  f.ResolveList(list).Add(e);
}

}  // namespace

// Returns a copy of the list, so callers may loop over it while skills are added; such additions
// are not part of that loop. An unallocated list gives an empty vector.
std::vector<EntityRef> PlayerSkill::Entries(fw::Frame& f) const {
  if (!f.TryResolveList(PlayerSkillDataList)) return {};
  return f.ResolveList(PlayerSkillDataList).ToVector();
}

void PlayerSkill::AddPlayerSkill_Ability(fw::Frame& f, PlayerRef targetRef, std::int32_t tableId) {
  auto& tables = SkillTables::Current();
  const auto row = tables.AbilityRow(tableId);
  const auto values = tables.AbilityValueRow(tableId);
  // Both rows are required. If either is missing, nothing is created or allocated and no quest
  // count is added.
  if (!row || !values) return;
  AppendEntry(f, PlayerSkillDataList, [&] { return MakeEntry(f, targetRef, *row, *values, row->PlayerSkillType, 7); });
  if (const auto quest = QuestOfClass(row->AbilityClass)) BattleFrame::Of(f).AddQuestData(targetRef, FP::_1, *quest);
}

void PlayerSkill::AddPlayerSkill_WeaponSkill(fw::Frame& f, PlayerRef targetRef, std::int32_t tableId) {
  auto& tables = SkillTables::Current();
  const auto row = tables.WeaponSkillRow(tableId);
  const auto values = tables.WeaponSkillValueRow(tableId);
  if (!row || !values) return;
  // The type is always Active here, whatever the row holds, and all ten values are copied.
  AppendEntry(f, PlayerSkillDataList, [&] { return MakeEntry(f, targetRef, *row, *values, EPlayerSkillType::Active, 10); });
}

// Reads the same tables as an ability, but copies only five values, ValueA to ValueE, and adds no
// quest count.
void PlayerSkill::AddPlayerSkill_WeaponUpgrade(fw::Frame& f, PlayerRef targetRef, std::int32_t tableId) {
  auto& tables = SkillTables::Current();
  const auto row = tables.AbilityRow(tableId);
  const auto values = tables.AbilityValueRow(tableId);
  if (!row || !values) return;
  AppendEntry(f, PlayerSkillDataList, [&] { return MakeEntry(f, targetRef, *row, *values, row->PlayerSkillType, 5); });
}

// Returns the first entry with the id, whereas SkillLookup::GetSkillData returns the last. For a
// list holding ids x, y, x that is index 0 here and index 2 there.
PlayerSkillData* PlayerSkill::GetSkillData(fw::Frame& f, std::string_view id) const {
  for (const EntityRef e : Entries(f)) {
    if (auto* d = f.TryGet<PlayerSkillData>(e); d != nullptr && d->StringId.View() == id) return d;
  }
  return nullptr;
}

PlayerSkillData PlayerSkill::GetActiveSkillData(fw::Frame& f) const {
  const auto* d = FirstOfType(f, *this, EPlayerSkillType::Active);
  // Without an active skill the caller gets a default entry, not an error. It is a copy either
  // way, so changes to it do not reach the stored skill.
  return d ? *d : PlayerSkillData{};
}

PlayerSkillData PlayerSkill::GetPassiveSkillData(fw::Frame& f) const {
  const auto* d = FirstOfType(f, *this, EPlayerSkillType::Passive);
  return d ? *d : PlayerSkillData{};
}

// Filters by the stored type, so an ability row of type Upgrade is found here whichever Add method
// brought it in.
std::vector<PlayerSkillData> PlayerSkill::GetPlayerUpgradeDataList(fw::Frame& f) const {
  return Copies(f, *this, [](const PlayerSkillData& d) { return d.MPlayerSkillType == EPlayerSkillType::Upgrade; });
}

std::vector<PlayerSkillData> PlayerSkill::GetPlayerAbilityDataList(fw::Frame& f) const {
  return Copies(f, *this, [](const PlayerSkillData& d) { return d.MPlayerSkillType == EPlayerSkillType::Ability; });
}

// Goes from this entry to the one it acts on: its own id finds the ability row, and the row's
// TargetId is searched in the same player's list. Null if the holder, the row or the target entry
// is missing.
PlayerSkillData* PlayerSkillData::GetTargetSkillData(fw::Frame& f) const {
  auto* holder = SkillLookup::GetPlayerSkill(f, MPlayerRef);
  if (holder == nullptr) return nullptr;
  const auto row = SkillTables::Current().AbilityRowByStringId(StringId.ToString());
  if (!row) return nullptr;
  return holder->GetSkillData(f, row->TargetId);
}

PlayerSkill* SkillLookup::GetPlayerSkill(fw::Frame& f, PlayerRef p) {
  const int slot = p.Slot();
  // Guards the array index below; a player without a valid slot has no holder, and the lookups
  // built on this return null.
  if (slot < 0 || slot >= kPlayerSlots) return nullptr;
  return f.TryGet<PlayerSkill>(BattleFrame::Of(f).Globals().PlayerSkillArray[slot]);
}

PlayerSkillData* SkillLookup::GetPlayerSkillData(fw::Frame& f, PlayerRef p, std::string_view id) {
  auto* holder = GetPlayerSkill(f, p);
  return holder ? holder->GetSkillData(f, id) : nullptr;
}

PlayerSkillData* SkillLookup::GetSkillData(fw::Frame& f, PlayerRef p, std::string_view id) {
  auto* holder = GetPlayerSkill(f, p);
  if (holder == nullptr) return nullptr;
  PlayerSkillData* last = nullptr;
  // Runs to the end without stopping at a match, so a later entry with the same id replaces an
  // earlier one.
  for (const EntityRef e : holder->Entries(f)) {
    if (auto* d = f.TryGet<PlayerSkillData>(e); d != nullptr && d->StringId.View() == id) last = d;
  }
  return last;
}

// Unlike PlayerSkill::GetActiveSkillData, this gives the stored entry, with null when there is
// none.
PlayerSkillData* SkillLookup::GetActiveSkillData(fw::Frame& f, PlayerRef p) {
  auto* holder = GetPlayerSkill(f, p);
  return holder ? FirstOfType(f, *holder, EPlayerSkillType::Active) : nullptr;
}

PlayerSkillData* SkillLookup::GetPassiveSkillData(fw::Frame& f, PlayerRef p) {
  auto* holder = GetPlayerSkill(f, p);
  return holder ? FirstOfType(f, *holder, EPlayerSkillType::Passive) : nullptr;
}

const PlayerSkillBase* GetPlayerSkillAsset(const fw::Frame& f, std::string_view stringId, EPlayerSkillType type) {
  // An id that a stored entry could not carry is looked up by its path.
  if (stringId.size() > sizeof(fw::String64::Bytes) || stringId.find('\0') != std::string_view::npos) {
    // The cast yields null if the asset found is of another kind, so callers have to expect null.
    return dynamic_cast<const PlayerSkillBase*>(AssetGetter::GetPlayerSkillData(f, stringId, type));
  }
  // The String64 argument selects another overload, so this is no recursion. An id exactly as long
  // as Bytes still comes this way.
  return GetPlayerSkillAsset(f, fw::String64(stringId), type);
}

}  // namespace bc::sim
