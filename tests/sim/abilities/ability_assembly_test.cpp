/*
 * Checks that the battle's own set-up, rather than a test fixture, supplies what abilities and
 * minions need. The first test loads the real content folder and looks up each asset by the path
 * the simulation builds. The second checks the system and schema, then drives one minion through
 * the three move-section hooks of the rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sim/abilities/ability_kinds.h"
#include "sim/assembly/battle_setup.h"
#include "sim/assembly/game_section_rules.h"
#include "sim/minions/minion_base.h"
#include "sim/minions/minion_frame.h"
#include "sim/state/asset_getter.h"
#include "tests/sim/abilities/ability_fixture.h"

namespace bc::sim::ally_test {
namespace {

TEST(AbilityAssemblyTest, TheBattlesAssetsHoldEveryAbilityAndMinionKindAtItsPath) {
  const auto store = BattleSetup::LoadAssets(BattleContent::Below(std::filesystem::path(BC_SOURCE_DIR) / "content"));
  for (int k = 1; k <= 51; ++k) {
    const auto path = AssetGetter::PathPlayerSkillData(AbilityStringId(k), data::EPlayerSkillType::Ability);
    // The path is streamed into the failure message, so a missing asset is named while the loop
    // goes on to the rest.
    EXPECT_NE(store->Find<PlayerSkillBase>(path), nullptr) << path;
  }
  for (const std::string kind : {"MN_000001", "MN_000002"}) {
    EXPECT_NE(store->Find<MinionBase>(AssetGetter::PathMinionData(kind)), nullptr) << kind;
    EXPECT_NE(store->Find<fw::EntityPrototype>(AssetGetter::PathMinionEntityPrototype(kind)), nullptr) << kind;
  }
}

TEST(AbilityAssemblyTest, TheBattlesRulesAndSystemsDriveTheMinions) {
  const auto systems = BattleSetup::CreateSystems();
  ASSERT_NE(systems.Minion, nullptr);
  EXPECT_EQ(systems.Minion->Name(), "MinionSystem");
  EXPECT_GE(BattleSetup::CreateSchema()->ComponentSlot(fw::TypeSeq<MinionModel>()), 0);

  AbilityFixture x;
  // Table edits have to come before UseTables, which puts them in use for the lookups below.
  x.tables.Minion[0].ValueA = 1;
  x.UseTables();
  const auto* prototype = AssetGetter::GetMinionEntityPrototype(x.F(), "MN_000001");
  ASSERT_NE(prototype, nullptr);
  const EntityRef frog = MinionFrame::CreateMinion(x.F(), *prototype);
  MinionModel m;
  m.Id = 1;
  m.MEntityRef = frog;
  // Id and MEntityRef are filled in before Add, so Create runs on a component that already knows
  // its row and its entity.
  x.F().Add(frog, m).Create(x.F());
  GameSectionRules rules;
  rules.MinionsOnInit_MoveSection(x.F());
  rules.MinionsOnUpdate_MoveSection(x.F());
  rules.MinionsOnEnd_MoveSection(x.F());
  // One pass of init, update and end is enough here: the minion is dead afterwards and exactly two
  // move events were sent.
  EXPECT_EQ(x.F().Get<MinionModel>(frog).MState, EMinionState::Death);
  EXPECT_EQ(x.Events<EventMinionMove>().size(), 2u);
}

}  // namespace
}  // namespace bc::sim::ally_test
