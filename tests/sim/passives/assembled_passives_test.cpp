#include <gtest/gtest.h>

#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "tests/sim/assembly/assembled_battle.h"

namespace bc::sim::passive_test {
namespace {

// Over the whole battle with the sample tables and the authored assets:
// each player's weapon brings its passive and its active-skill entry, and
// both find their kinds.
TEST(AssembledPassives, EachWeaponsPassiveAndSkillEntryFindTheirKinds) {
  testing::AssembledBattle battle;
  battle.StartTwoPlayers();
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    const std::string k = std::to_string(slot + 1);
    const PlayerRef p = PlayerRef::FromSlot(slot);
    const auto* passive = SkillLookup::GetPassiveSkillData(battle.F(), p);
    const auto* active = SkillLookup::GetActiveSkillData(battle.F(), p);
    ASSERT_NE(passive, nullptr) << slot;
    ASSERT_NE(active, nullptr) << slot;
    EXPECT_EQ(passive->StringId.View(), "CA_10000" + k);
    EXPECT_NE(GetPlayerSkillAsset(battle.F(), passive->StringId.View(), passive->MPlayerSkillType), nullptr) << slot;
    const auto* description = GetPlayerSkillAsset(battle.F(), active->StringId.View(), active->MPlayerSkillType);
    ASSERT_NE(description, nullptr) << slot;
    // The sample rows name localisation keys without placeholders.
    EXPECT_EQ(description->GetDesc(), "weapon_skill_desc_" + k);
  }
}

}  // namespace
}  // namespace bc::sim::passive_test
