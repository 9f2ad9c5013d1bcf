#pragma once

// A battle frame for the weapon upgrades: two players with a hero and a
// skill holder each, every upgrade kind loaded from its authored file, and
// table rows for the upgrades (ids 3001 to 3064, each tuning the weapon's
// active skill WST_000001 unless a test says otherwise) and for weapon 1's
// active skill (101) and passive ability (201).

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_data.h"
#include "sim/skills/skill_tables.h"
#include "sim/state/events.h"
#include "sim/upgrades/hook_upgrades.h"
#include "tests/sim/statuses/family_fixture.h"

namespace bc::sim::upgrade_test {

using family_test::Fp;

inline std::string UpgradeName(int n) {
  const std::string digits = std::to_string(n);
  return "CA_300" + std::string(3 - digits.size(), '0') + digits;
}
inline std::int32_t UpgradeId(int n) { return 3000 + n; }
constexpr std::int32_t kActiveSkillId = 101;
constexpr std::int32_t kPassiveId = 201;

// The rows entries are made from, by table Id.
struct FixtureSkillTables : SkillTables {
  std::map<std::int32_t, SkillRow> abilities;
  std::map<std::int32_t, SkillValueRow> abilityValues;
  std::map<std::int32_t, SkillRow> weaponSkills;
  std::map<std::int32_t, SkillValueRow> weaponSkillValues;

  template <typename T>
  static std::optional<T> Find(const std::map<std::int32_t, T>& rows, std::int32_t id) {
    const auto it = rows.find(id);
    return it == rows.end() ? std::nullopt : std::optional<T>(it->second);
  }
  std::optional<SkillRow> AbilityRow(std::int32_t id) override { return Find(abilities, id); }
  std::optional<SkillValueRow> AbilityValueRow(std::int32_t id) override { return Find(abilityValues, id); }
  std::optional<SkillRow> WeaponSkillRow(std::int32_t id) override { return Find(weaponSkills, id); }
  std::optional<SkillValueRow> WeaponSkillValueRow(std::int32_t id) override { return Find(weaponSkillValues, id); }
};

class UpgradeFixture : public family_test::FamilyFixture {
 public:
  UpgradeFixture() : FamilyFixture(MakeSkillSchema()), tables_(std::make_shared<FixtureSkillTables>()) {
    SkillTables::Install(tables_);
    RegisterUpgradeAssetTypes(Assets());
    loaded_ = Assets().LoadDirectory(std::string(BC_SOURCE_DIR) + "/content/upgrades");
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
      const EntityRef holder = F().Create();
      PlayerSkill skills;
      skills.PlayerSkillDataList = F().AllocateList<EntityRef>(8);
      F().Add(holder, skills);
      G().PlayerSkillArray[slot] = holder;
      Stats(slot).WeaponId = 1;
    }
    for (int k = 1; k <= 6; ++k) rows_.Status.push_back(family_test::StatusRow(k, "S_00000" + std::to_string(k)));
    data::WeaponTable weapon;
    weapon.Id = 1;
    weapon.StringId = "W_000001";
    weapon.ActiveSkill = kActiveSkillId;
    weapon.PassiveAbility = kPassiveId;
    rows_.Weapon.push_back(weapon);
    data::WeaponSkillTable active;
    active.Id = kActiveSkillId;
    active.StringId = "WST_000001";
    rows_.WeaponSkill.push_back(active);
    tables_->weaponSkills[kActiveSkillId] = SkillRow{.StringId = "WST_000001"};
    AddAbilityRow(kPassiveId, "CA_100001", data::EPlayerSkillType::Passive, "");
    for (int n = 1; n <= 64; ++n) AddAbilityRow(UpgradeId(n), UpgradeName(n), data::EPlayerSkillType::Upgrade, "WST_000001");
    UseRows(rows_);
  }

  static std::shared_ptr<fw::Schema> MakeSkillSchema() {
    auto schema = MakeSchema();
    AddSkillComponents(*schema);
    return schema;
  }

  int LoadedAssets() const { return loaded_; }

  // Changes the TargetId of upgrade n's row.
  void Retarget(int n, const std::string& targetId) {
    for (auto& row : rows_.Ability) {
      if (row.Id == UpgradeId(n)) row.TargetId = targetId;
    }
    tables_->abilities[UpgradeId(n)].TargetId = targetId;
    UseRows(rows_);
  }

  // The numbers the next entry made from table id `id` gets.
  void SetValues(std::int32_t id, std::int32_t condition, std::array<float, 10> values, bool weaponSkill = false) {
    (weaponSkill ? tables_->weaponSkillValues : tables_->abilityValues)[id] = SkillValueRow{condition, values};
  }

  // Slot 0's weapon entries, as the player spawn makes them: the active
  // skill, then the passive ability.
  PlayerSkillData& AddWeaponEntries(std::array<float, 10> active = {}, std::array<float, 10> passive = {}, std::int32_t activeCondition = 0) {
    SetValues(kActiveSkillId, activeCondition, active, true);
    SetValues(kPassiveId, 0, passive);
    Holder(0).AddPlayerSkill_WeaponSkill(F(), Owner(), kActiveSkillId);
    Holder(0).AddPlayerSkill_Ability(F(), Owner(), kPassiveId);
    return ActiveEntry();
  }

  // Slot 0's upgrade entries in order, then their initialisation.
  void AddUpgrades(const std::vector<int>& numbers) {
    for (const int n : numbers) Holder(0).AddPlayerSkill_WeaponUpgrade(F(), Owner(), UpgradeId(n));
    EventSystemContainer::AllAbility_OnInitialize(F(), Owner());
  }

  PlayerRef Owner() const { return PlayerRef::FromSlot(0); }
  PlayerSkill& Holder(int slot) { return F().Get<PlayerSkill>(G().PlayerSkillArray[slot]); }
  PlayerSkillData& ActiveEntry() { return *SkillLookup::GetPlayerSkillData(F(), Owner(), "WST_000001"); }
  PlayerSkillData& PassiveEntry() { return *SkillLookup::GetPlayerSkillData(F(), Owner(), "CA_100001"); }
  PlayerSkillData& Upgrade(int n) { return *SkillLookup::GetPlayerSkillData(F(), Owner(), UpgradeName(n)); }
  const PlayerSkillBase& Asset(int n) {
    return *GetPlayerSkillAsset(F(), UpgradeName(n), data::EPlayerSkillType::Upgrade);
  }

  // Drives a started entry through its timed action the way a turn
  // section's play-through does, one call per tick; the ticks it took.
  int PlayThrough(PlayerSkillData& d, int limit = 600) {
    const PlayerSkillBase* asset = GetPlayerSkillAsset(F(), d.StringId.View(), d.MPlayerSkillType);
    int ticks = 0;
    for (; ticks < limit && d.MState != ESkillDataState::OnIdle; ++ticks) {
      switch (d.MState) {
        case ESkillDataState::OnStart:
          asset->OnStart(F(), d);
          if (d.MState == ESkillDataState::OnStart) d.MState = ESkillDataState::OnRunning;
          break;
        case ESkillDataState::OnRunning: asset->OnRunning(F(), d); break;
        default:
          asset->OnEnd(F(), d);
          d.ElapsedTime = FP::_0;
          d.MState = ESkillDataState::OnIdle;
          break;
      }
    }
    return ticks;
  }

  std::vector<std::int32_t> Toasts() const {
    std::vector<std::int32_t> ids;
    for (const auto& e : Events<EventAbilityToast>()) ids.push_back(e.Id);
    return ids;
  }

 private:
  void AddAbilityRow(std::int32_t id, const std::string& stringId, data::EPlayerSkillType type, const std::string& targetId) {
    data::AbilityTable row;
    row.Id = id;
    row.StringId = stringId;
    row.PlayerSkillType = type;
    row.WeaponId = 1;
    row.TargetId = targetId;
    rows_.Ability.push_back(row);
    tables_->abilities[id] = SkillRow{.StringId = stringId, .PlayerSkillType = type, .TargetId = targetId};
    tables_->abilityValues[id] = SkillValueRow{};
  }

  std::shared_ptr<FixtureSkillTables> tables_;
  family_test::Rows rows_;
  int loaded_ = 0;
};

}  // namespace bc::sim::upgrade_test
