/*
 * Checks how a launch leads from the control section through the move section or, with a moving
 * weapon skill, straight to the battle section, and how much a turn heals. The fixture installs
 * scripted rules and skill tables, gives slot 0 a weapon skill and steps to the control section
 * before each test body. Full mana is noticed on entering the control section, so the skill tests
 * set the mana first and enter that section again. The rules record stat changes and heals for the
 * tests to compare.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sim_framework/physics2d/physics_collider2d.h"

#include "sim/skills/player_skill_data.h"
#include "sim/skills/skill_tables.h"
#include "sim/state/battle_physics.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim::testing {
namespace {

using S = EGameTurnSection;

struct WeaponRules : TurnSectionTestRules {
  bool moveSkill = false;
  std::vector<std::pair<EStat, FP>> stats;
  std::vector<FP> heals;
  // moveSkill is read at each call, so a test can switch it on after the rules are installed.
  std::optional<WeaponActiveSkill> ActiveSkillOf(std::int32_t) override { return WeaponActiveSkill{"WST_000001", moveSkill}; }
  void AddPlayerWeaponStat(fw::Frame& f, PlayerRef p, FP value, EStat stat) override {
    stats.emplace_back(stat, value);
    // Only mana is written back to the globals, which lets a test see it reach 0 once the skill
    // has spent it; changes to other stats are just recorded.
    if (stat == EStat::CurMana) BattleFrame::Of(f).Globals().PlayerWeaponStats[p.Slot()].CurMana += value;
  }
  void HealValue(fw::Frame&, EntityRef, FP amount) override { heals.push_back(amount); }
};

struct ActiveSkillTable : SkillTables {
  std::optional<SkillRow> WeaponSkillRow(std::int32_t) override { return SkillRow{.StringId = "WST_000001"}; }
  std::optional<SkillValueRow> WeaponSkillValueRow(std::int32_t) override {
    SkillValueRow v;
    v.Values[0] = 6.0f;  // ValueA: how far the skill carries the hero
    return v;
  }
};

class MoveAndBattle : public ::testing::Test {
 protected:
  MoveAndBattle() {
    SectionRules::Install(rules);
    SkillTables::Install(std::make_shared<ActiveSkillTable>());
    const EntityRef holder = t.F().Create();
    t.F().Add(holder, PlayerSkill{});
    t.G().PlayerSkillArray[0] = holder;
    // The skill goes in before the fixture steps on, so it is already there when the control
    // section is first entered.
    t.F().Get<PlayerSkill>(holder).AddPlayerSkill_WeaponSkill(t.F(), t.G().Players[0], 1);
    t.StepUntil(S::ControlSection);
  }
  TurnFixture t;
  std::shared_ptr<WeaponRules> rules = std::make_shared<WeaponRules>();
};

TEST_F(MoveAndBattle, FullManaFiresASkillThatCarriesTheHeroStraightToTheBattleSection) {
  rules->moveSkill = true;
  // A wall across the skill's path, its near face 4 above the hero.
  const EntityRef wall = t.F().Create();
  // The centre at y 5 less the half height of 1 puts the near face at y 4, closer than the 6 the
  // skill could travel.
  t.F().Add(wall, fw::Transform2D::Create(FPVector2(FP(-1), FP(5))));
  t.F().Add(wall, fw::PhysicsCollider2D::CreateBox(FPVector2(FP(3), FP::_1), FP::_0, BattleLayers().NameToLayer("Wall")));
  t.G().PlayerWeaponStats[0].CurMana = FP(10);
  // Entering control again notices the full mana.
  t.F().MoveSection(S::ControlSection);
  ASSERT_TRUE(t.Hero(0).IsSkillState);
  t.Launch();
  EXPECT_EQ(t.Section(), S::BattleSection);
  EXPECT_EQ(t.Hero(0).MCharacterState, ECharacterState::SkillAttack);
  EXPECT_EQ(t.F().Section<BattleSectionComponent>().SkillMoveDistance, FP(4)) << "the first wall stops the skill";
  EXPECT_EQ(t.G().PlayerWeaponStats[0].CurMana, FP::_0) << "the skill's mana is spent";
  const auto bars = t.Raised<EventCharacterManaBar>();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].CurrentPlayerWeaponMaxMana, FP(10));
  // Slot 0 is reported as index 1, so this index counts from 1.
  EXPECT_EQ(bars[0].PlayerIndex, 1);
  EXPECT_TRUE(bars[0].IsDirect);
}

TEST_F(MoveAndBattle, WithoutAWallTheSkillReachesItsFullLength) {
  rules->moveSkill = true;
  t.G().PlayerWeaponStats[0].CurMana = FP(10);
  t.F().MoveSection(S::ControlSection);
  t.Launch();
  EXPECT_EQ(t.F().Section<BattleSectionComponent>().SkillMoveDistance, FP(6));
}

TEST_F(MoveAndBattle, NormalLaunchTravelsAndAttacks) {
  t.Launch();
  EXPECT_EQ(t.Section(), S::MoveSection);
  const auto& move = t.F().Section<MoveSectionComponent>();
  EXPECT_EQ(move.TotalMoveLength, FP(2));
  // A length of 2 divided by 10 gives a move time of 0.2.
  EXPECT_EQ(move.MoveTime, FP(2) / FP(10));
  EXPECT_EQ(move.MoveDir, FPVector2(FP::_0, FP::_1));
  EXPECT_FALSE(t.G().IsCanControl);
  EXPECT_EQ(t.Raised<EventSetRangeActive>().size(), 1u);
  // The state must differ from Idle here, or the Idle check after the battle section would prove
  // nothing.
  t.Hero(0).MCharacterState = ECharacterState::Attack;  // what the travel leaves behind
  t.StepUntil(S::BattleSection);
  EXPECT_EQ(t.Raised<EventCharacterAttack>().size(), 1u);
  EXPECT_TRUE(rules->stats.empty()) << "no skill, no mana spent";
  t.StepUntil(S::EnemyBattleSection);
  EXPECT_EQ(t.Hero(0).MCharacterState, ECharacterState::Idle);
  EXPECT_TRUE(t.F().Section<BattleSectionComponent>().IsRangeShowEnd);
}

TEST_F(MoveAndBattle, TurnHealingRestoresAShareOfTheMissingHealth) {
  t.G().PlayerWeaponStats[1].TurnHpRecoveryRate = FP::_0_50;
  t.G().PlayerWeaponStats[1].CurHealth = FP(40);
  t.G().PlayerWeaponStats[0].TurnHpRecoveryRate = FP::_0_50;
  t.Hero(0).MCharacterState = ECharacterState::Death;  // a fallen hero heals no more
  t.F().MoveSection(S::BeforeMoveSection);
  // Slot 1 is missing 60 of 100 health and half of that is 30. Slot 0 has the same rate, but its
  // dead hero adds no entry.
  EXPECT_EQ(rules->heals, std::vector<FP>{FP(30)});
}

}  // namespace
}  // namespace bc::sim::testing
