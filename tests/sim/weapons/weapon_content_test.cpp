/*
 * Loads the weapon, status and area assets from the source tree and checks their number and the
 * values that the weapon rules need, then feeds the store two malformed weapon bodies that it must
 * refuse. Each test registers the asset types it needs on a fresh store before loading anything
 * into it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/areas/aoe_kinds.h"
#include "sim/state/tools.h"
#include "sim/statuses/status_kinds.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(BC_SOURCE_DIR) / "content/sim/Resources/AssetObject";

TEST(WeaponContent, EveryWeaponHasTheClipsItsRulesRead) {
  fw::AssetStore store;
  RegisterWeaponAssetTypes(store);
  // A wrong count stops the test here, before the lookups by name.
  ASSERT_EQ(store.LoadDirectory(kAssets / "Weapon"), 8);
  for (int k = 1; k <= 8; ++k) {
    const std::string name = "W_00000" + std::to_string(k);
    const auto* weapon = store.Find<WeaponBase>(name);
    ASSERT_NE(weapon, nullptr) << name;
    EXPECT_GT(weapon->ActionThreshold(kAttackClip), FP::_0) << name;
    // Weapons 4 and 8 are exempt from the skill clip check, but their attack clip is still checked
    // above.
    if (k != 4 && k != 8) {
      EXPECT_GT(weapon->ActionThreshold(kSkillClip), FP::_0) << name;
    }
    EXPECT_GT(weapon->EvaluateMoveCurve(FP::_0_50), FP::_0) << name;
  }
  EXPECT_NE(store.Find<W_000004>("W_000004"), nullptr);
}

TEST(WeaponContent, ClipWithoutAnActionTimeBelowItsLengthIsABrokenAsset) {
  fw::AssetStore store;
  RegisterWeaponAssetTypes(store);
  // Only the attack clip is wrong: its action at 0.6 lies past its length of 0.5. The skill clip
  // is valid, so it cannot be what causes the throw.
  const core::Json body = {{"type", "W_000002"},
                           {"AnimationLengthDict", {{"Base_Attack", 0.5}, {"Base_Skill", 1.0}}},
                           {"AnimationEventLengthDict", {{"Base_Attack", 0.6}, {"Base_Skill", 0.2}}}};
  EXPECT_THROW(store.AddFromJson("W_000002", body), core::FormatException);
  // Here the attack clip is valid and the skill clip is missing from both dictionaries, which
  // weapon 1 does not accept.
  const core::Json noSkill = {{"type", "W_000001"},
                              {"AnimationLengthDict", {{"Base_Attack", 0.5}}},
                              {"AnimationEventLengthDict", {{"Base_Attack", 0.2}}}};
  EXPECT_THROW(store.AddFromJson("W_000001", noSkill), core::FormatException);
}

TEST(WeaponContent, StatusAndAreaKindsLoadFromTheirFiles) {
  fw::AssetStore store;
  RegisterStatusAssetTypes(store);
  RegisterAreaAssetTypes(store);
  EXPECT_EQ(store.LoadDirectory(kAssets / "StatusData"), 6);
  EXPECT_EQ(store.LoadDirectory(kAssets / "AOE"), 5);
  EXPECT_NE(store.Find<S_000006>("S_000006"), nullptr);
  EXPECT_NE(store.Find<AOE_000005>("AOE_000005"), nullptr);
}

}  // namespace
}  // namespace bc::sim
