/*
 * Checks how table rows become skill entries on a player's holder, and how those entries find
 * their rows and targets again. The fixture loads the sample tables, installs the skill wiring and
 * gives each slot a player and an entity with an empty PlayerSkill. The tests then add skills
 * through the holder or through the battle rules and read the entries back from the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/assembly/game_battle_rules.h"
#include "sim/assembly/skill_wiring.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_schema.h"
#include "sim/state/tools.h"
#include "tests/sim/assembly/sample_tables.h"

namespace bc::sim {
namespace {

using data::EPlayerSkillType;

// The hooks are const and the asset store owns the object, so the count lives in the test and is
// reached through a pointer.
class InitCounter : public PlayerSkillBase {
 public:
  explicit InitCounter(int* count) : count_(count) {}
  void OnInitialize(fw::Frame&, PlayerSkillData&) const override { ++*count_; }

 private:
  int* count_;
};

FP Fp(float v) { return Tools::ConvertToFP(v); }

// A battle frame with the sample tables behind the skill rules.
class SampleSkillTables : public ::testing::Test {
 protected:
  // The frame is given raw pointers to the schema and the asset store. Both are declared before
  // it, so they are built first and destroyed last; moving frame_ above them would break this.
  SampleSkillTables() : schema_(MakeSchema()), frame_(fw::SimulationContext{schema_.get(), nullptr, &assets_}) {}

  void SetUp() override {
    assembly_test::UseSampleTables();
    InstallSkillWiring();
    auto& g = frame_.Globals();
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
      g.Players[slot] = PlayerRef::FromSlot(slot);
      g.PlayerSkillArray[slot] = frame_.Create();
      frame_.Add(g.PlayerSkillArray[slot], PlayerSkill{});
    }
  }

  static std::shared_ptr<fw::Schema> MakeSchema() {
    auto schema = CreateBattleSchema();
    // The skill components must be in the schema before the frame is built on it, since SetUp adds
    // PlayerSkill to entities.
    AddSkillComponents(*schema);
    return schema;
  }

  PlayerSkill& Holder(int slot) { return frame_.Get<PlayerSkill>(frame_.Globals().PlayerSkillArray[slot]); }
  PlayerRef Player(int slot) { return frame_.Globals().Players[slot]; }
  // Returns copies, a snapshot in the holder's order. Later changes in the frame don't show in it,
  // so call it again after each change.
  std::vector<PlayerSkillData> Entries(int slot) {
    std::vector<PlayerSkillData> out;
    for (const EntityRef e : Holder(slot).Entries(frame_)) out.push_back(frame_.Get<PlayerSkillData>(e));
    return out;
  }

  std::shared_ptr<fw::Schema> schema_;
  fw::AssetStore assets_;
  BattleFrame frame_;
};

TEST_F(SampleSkillTables, EntriesCarryTheSampleRowsNumbersAsTheSkillRulesRead) {
  auto& f = frame_;
  Holder(0).AddPlayerSkill_WeaponSkill(f, Player(0), 3);       // WST_000003: 2 s, point 0.8; 3, 5, 6
  Holder(0).AddPlayerSkill_Ability(f, Player(0), 100003);      // CA_100003: Passive; 5; 0, 4, 0, 0, 0, 0.3
  Holder(0).AddPlayerSkill_WeaponUpgrade(f, Player(0), 300002);  // CA_300002: Upgrade; 3; 0.2, 0.1, 0.05
  // An id without a row adds no entry, which is why four calls leave three entries.
  Holder(0).AddPlayerSkill_Ability(f, Player(0), 999999);      // no such row

  const auto e = Entries(0);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].StringId.View(), "WST_000003");
  EXPECT_EQ(e[0].MPlayerSkillType, EPlayerSkillType::Active);
  EXPECT_EQ(e[0].TotalTime, FP(2));
  EXPECT_EQ(e[0].PointTime, Fp(0.8f));
  EXPECT_EQ(e[0].ValueA, FP(3));
  EXPECT_EQ(e[0].ValueC, FP(6));

  EXPECT_EQ(e[1].StringId.View(), "CA_100003");
  EXPECT_EQ(e[1].MPlayerSkillType, EPlayerSkillType::Passive);
  EXPECT_EQ(e[1].ConditionValue, FP(5));
  EXPECT_EQ(e[1].ValueA, FP::_1);
  EXPECT_EQ(e[1].ValueB, Fp(1.5f));
  EXPECT_EQ(e[1].ValueC, FP(4));
  EXPECT_EQ(e[1].ValueE, Fp(0.1f));
  EXPECT_EQ(e[1].ValueG, Fp(0.3f));
  EXPECT_EQ(e[1].TotalTime, FP::_1);

  EXPECT_EQ(e[2].StringId.View(), "CA_300002");
  EXPECT_EQ(e[2].MPlayerSkillType, EPlayerSkillType::Upgrade);
  EXPECT_EQ(e[2].ConditionValue, FP(3));
  // Raw values have 16 fraction bits and are rounded to the nearest: 0.2 * 65536 = 13107.2 gives
  // 13107, and 0.05 * 65536 = 3276.8 gives 3277. Cutting off the fraction would give 3276.
  EXPECT_EQ(e[2].ValueA.Raw(), 13107);  // 0.2
  EXPECT_EQ(e[2].ValueC.Raw(), 3277);   // 0.05

  // The passive is an Attack-class ability: one count; the upgrade counts nothing.
  EXPECT_EQ(f.Globals().PlayerQuestStats[0].AbilityGetCount_Attack, FP::_1);
}

TEST_F(SampleSkillTables, AnEntryFindsItsOwnRowsAndItsTarget) {
  auto& f = frame_;
  Holder(1).AddPlayerSkill_WeaponSkill(f, Player(1), 1);        // WST_000001
  Holder(1).AddPlayerSkill_WeaponUpgrade(f, Player(1), 300001);  // CA_300001, TargetId WST_000001
  const auto entries = Holder(1).Entries(f);
  // References into the frame, not copies, because the target check below compares addresses.
  auto& skill = f.Get<PlayerSkillData>(entries[0]);
  auto& upgrade = f.Get<PlayerSkillData>(entries[1]);

  const auto skillRow = skill.GetTable<data::WeaponSkillTable>();
  ASSERT_NE(skillRow, nullptr);
  EXPECT_EQ(skillRow->Id, 1);
  const auto upgradeRow = upgrade.GetTable<data::AbilityTable>();
  ASSERT_NE(upgradeRow, nullptr);
  EXPECT_EQ(upgradeRow->Id, 300001);
  EXPECT_EQ(skill.GetTable<data::AbilityTable>(), nullptr);  // its StringId names no ability row

  // The upgrade's TargetId leads to the very entry held by the same player, not to an equal one.
  // The weapon skill has no target and yields null.
  EXPECT_EQ(upgrade.GetTargetSkillData(f), &skill);
  EXPECT_EQ(skill.GetTargetSkillData(f), nullptr);
}

TEST_F(SampleSkillTables, TheBattleRulesSkillPartAddsToTheHolderAndInitialisesOnce) {
  int inits = 0;
  assets_.Add("Resources/AssetObject/Ability/CA_000002", std::make_unique<InitCounter>(&inits));
  auto& f = frame_;

  GameBattleRules rules;
  // Ability id 2 stands for the string id CA_000002, the name under which the counter was stored
  // above.
  rules.AddPlayerSkillAbility(f, f.Globals().PlayerSkillArray[0], Player(0), 2);
  rules.AddPlayerSkillAbility(f, f.Create(), Player(0), 2);  // no PlayerSkill there: nothing
  rules.AddPlayerSkillAbility(f, EntityRef::None(), Player(0), 2);
  // Stops the test if the entry is missing, since index 0 is read at the end. Of the three adds,
  // only the one with a real holder counts.
  ASSERT_EQ(Entries(0).size(), 1u);
  EXPECT_TRUE(Entries(1).empty());

  rules.AllAbilityOnInitialize(f, Player(0));
  // The second pass finds IsInit set on the entry and skips it, so the count stays at 1.
  rules.AllAbilityOnInitialize(f, Player(0));
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(Entries(0)[0].IsInit);
}

}  // namespace
}  // namespace bc::sim
