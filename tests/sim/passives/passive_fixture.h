#pragma once

// The family fixture with the weapon passives: the passive and description
// assets loaded from their authored folder, skill holders for both players,
// a spy entry that counts the passive hooks, table rows a test fills in and
// the projectiles the passives fire, with the tick each appeared on.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/passives/passive_kinds.h"
#include "sim/passives/weapon_skill_descriptions.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/sections/section_patterns.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/events.h"
#include "tests/sim/statuses/family_fixture.h"

namespace bc::sim::passive_test {

using family_test::Fp;

inline std::filesystem::path PassiveContent() { return std::filesystem::path(BC_SOURCE_DIR) / "content" / "passives"; }

// Counts the hub's passive hooks in its own entry: successes in ActiveValue,
// misses in Tmp_CondValue.
class PassiveSpy : public PlayerSkillBase {
 public:
  void UpdatePassiveSkill(fw::Frame&, PlayerSkillData& e) const override { e.ActiveValue += FP::_1; }
  void UpdatePassiveSkillFail(fw::Frame&, PlayerSkillData& e) const override { e.Tmp_CondValue += FP::_1; }
};

struct RecordedShot {
  int Frame = 0;
  ProjectileInfo Info;
};

struct PassiveRules : family_test::TableRules {
  std::optional<std::string> StringIdOf(BattleTable table, std::int32_t id) override {
    if (table == BattleTable::Projectile) {
      const auto row = data::TableLoader::GetTable<data::ProjectileTable>(id);
      return row ? std::optional<std::string>(row->StringId) : std::nullopt;
    }
    return TableRules::StringIdOf(table, id);
  }
};

class PassiveFixture : public family_test::FamilyFixture, public ::testing::Test {
 public:
  // Ability row ids of the passives, for their toasts.
  static constexpr std::int32_t kAbilityId = 100000;

  PassiveFixture() : FamilyFixture(MakePassiveSchema()) {
    BattleRules::Install(std::make_shared<PassiveRules>());
    RegisterPassiveAssetTypes(Assets());
    Assets().RegisterType("PassiveSpy", [](const core::Json&) -> std::unique_ptr<fw::AssetObject> { return std::make_unique<PassiveSpy>(); });
    Assets().AddFromJson("Resources/AssetObject/Ability/PassiveSpy", core::Json{{"type", "PassiveSpy"}});
    Assets().LoadDirectory(PassiveContent());
    F().Number = 100;
    G().CharacterMoveTimeScale = FP::_1;
    for (int k = 1; k <= 8; ++k) {
      data::AbilityTable a;
      a.Id = kAbilityId + k;
      a.StringId = "CA_10000" + std::to_string(k);
      Ability.push_back(a);
    }
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
      const EntityRef holder = F().Create();
      PlayerSkill skills;
      skills.PlayerSkillDataList = F().AllocateList<EntityRef>(8);
      F().Add(holder, skills);
      G().PlayerSkillArray[slot] = holder;
      spies_[slot] = AddEntry(slot, "PassiveSpy", EPlayerSkillType::Ability);
    }
    UseTables();
  }

  static std::shared_ptr<fw::Schema> MakePassiveSchema() {
    auto schema = MakeSchema();
    AddSkillComponents(*schema);
    AddProjectileState(*schema);
    return schema;
  }

  // Rows a test may change before calling UseTables again.
  std::vector<data::AbilityTable> Ability;
  std::vector<data::AoeTable> Aoe;
  std::vector<data::ProjectileTable> Projectile;
  std::vector<data::WeaponSkillTable> WeaponSkill;
  std::vector<data::WeaponSkillValueTable> WeaponSkillValue;

  void UseTables() {
    auto center = std::make_shared<data::GameDataCenter>();
    center->AbilityTable = Container(Ability);
    center->AoeTable = Container(Aoe);
    center->ProjectileTable = Container(Projectile);
    center->WeaponSkillTable = Container(WeaponSkill);
    center->WeaponSkillValueTable = Container(WeaponSkillValue);
    data::TableLoader::SetGameDataCenter(center);
  }

  // A new entry of `slot`'s player, appended to its holder.
  EntityRef AddEntry(int slot, const std::string& stringId, EPlayerSkillType type = EPlayerSkillType::Passive) {
    const EntityRef e = F().Create();
    PlayerSkillData d;
    d.StringId = fw::String64(stringId);
    d.MPlayerRef = PlayerRef::FromSlot(slot);
    d.MPlayerSkillType = type;
    d.ActiveEntityList = F().AllocateList<EntityRef>(8);
    F().Add(e, d);
    F().ResolveList(F().Get<PlayerSkill>(G().PlayerSkillArray[slot]).PlayerSkillDataList).Add(e);
    return e;
  }
  // Slot 0's passive of weapon k.
  PlayerSkillData& AddPassive(int k) { return Data(AddEntry(0, "CA_10000" + std::to_string(k))); }
  PlayerSkillData& Data(EntityRef e) { return F().Get<PlayerSkillData>(e); }
  const PlayerSkillBase& Asset(const PlayerSkillData& d) { return *GetPlayerSkillAsset(F(), d.StringId.View(), d.MPlayerSkillType); }

  int Successes(int slot = 0) { return Data(spies_[slot]).ActiveValue.AsInt(); }
  int Misses(int slot = 0) { return Data(spies_[slot]).Tmp_CondValue.AsInt(); }
  const std::vector<RecordedShot>& Shots() const { return shots_; }

  // The ids of the toasts raised in the current step.
  std::vector<std::int32_t> Toasts() {
    std::vector<std::int32_t> ids;
    for (const auto& t : Events<EventAbilityToast>()) ids.push_back(t.Id);
    return ids;
  }

  // One step of the battle section's skill play-through for the current
  // player; true once every entry is idle again.
  bool PlayStep() {
    F().BeginStep(nullptr);
    const bool done = SectionPatterns::PlaySkillsInBattle(F(), cursor_);
    return done;
  }
  void EndStep() {
    for (auto [e, comp] : F().Filter<ProjectileComp>()) {
      if (std::find(seen_.begin(), seen_.end(), e) != seen_.end()) continue;
      seen_.push_back(e);
      shots_.push_back({F().Number, comp.MProjectileInfo});
    }
    F().EndStep();
    F().Number += 1;
  }

 private:
  template <typename Row>
  static data::DataContainer<Row> Container(const std::vector<Row>& rows) {
    return data::DataContainer<Row>(std::make_shared<const std::vector<Row>>(rows));
  }

  std::vector<RecordedShot> shots_;
  std::vector<EntityRef> seen_;
  EntityRef spies_[kPlayerSlots];
  std::int32_t cursor_ = 0;
};

}  // namespace bc::sim::passive_test
