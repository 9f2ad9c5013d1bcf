#include <gtest/gtest.h>

#include "sim/skills/player_skill_data.h"
#include "sim/state/tools.h"
#include "tests/sim/assembly/assembled_battle.h"

namespace bc::sim::testing {
namespace {

// Weapon 1 at level 9 carries one upgrade of each of its first three
// groups: CA_300005 (its active skill WST_000001's ValueB, 3 in the sample
// table, += 0.2), CA_300006 (execution rate += 0.1) and CA_300003 (the
// active skill's ValueD = 0.2).
TEST(WeaponUpgradesInBattle, AJoiningPlayersChosenUpgradesTuneItsWeaponAtSpawn) {
  AssembledBattle b;
  RuntimePlayer rp = Joiner(0, 1);
  rp.weaponLevel = 9;
  rp.upgradeIdList = {300005, 300006, 300003};
  b.Join(0, rp);
  b.Step();

  const auto& w = b.G().PlayerWeaponStats[0];
  EXPECT_EQ(w.ExecutionRate, Tools::ConvertToFP(0.1f));
  auto* active = SkillLookup::GetPlayerSkillData(b.F(), PlayerRef::FromSlot(0), "WST_000001");
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->ValueB, FP(3) + Tools::ConvertToFP(0.2f));
  EXPECT_EQ(active->ValueD, Tools::ConvertToFP(0.2f));
  auto* upgrade = SkillLookup::GetPlayerSkillData(b.F(), PlayerRef::FromSlot(0), "CA_300005");
  ASSERT_NE(upgrade, nullptr);
  EXPECT_TRUE(upgrade->IsInit);
}

}  // namespace
}  // namespace bc::sim::testing
