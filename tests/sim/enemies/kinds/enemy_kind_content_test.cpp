/*
 * Loads the enemy kind assets from two sides: the sample directory must yield fifteen kinds with
 * usable curves and clip lengths, and hand-written JSON with missing or contradictory timing must
 * be refused. Both tests register the kind types in a fresh store before anything is loaded into
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/errors.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "tests/sim/enemies/kinds/kinds_fixture.h"

namespace bc::sim::kinds_test {
namespace {

const std::filesystem::path kEnemyAssets = std::filesystem::path(BC_SOURCE_DIR) / "content/sim/Resources/AssetObject/Enemy";

TEST(EnemyKindContent, EverySampleEnemyHasItsKindWithTheTimingItsRulesRead) {
  fw::AssetStore store;
  RegisterEnemyKindAssetTypes(store);
  ASSERT_EQ(store.LoadDirectory(kEnemyAssets), 15);
  for (int k = 1; k <= 15; ++k) EXPECT_NE(store.Find<EnemyBase>(KindName(k)), nullptr) << KindName(k);
  EXPECT_NE(store.Find<E_000005>("E_000005"), nullptr);
  EXPECT_NE(store.Find<E_000009>("E_000009"), nullptr);
  const auto* rush = store.Find<E_000014>("E_000014");
  ASSERT_NE(rush, nullptr);
  EXPECT_GT(rush->AnimationCurveDict.at("RushCurve").Evaluate(FP::_0_50), FP::_0);
  const auto* boss = store.Find<E_000015>("E_000015");
  ASSERT_NE(boss, nullptr);
  // The attack's event must come strictly before its clip ends.
  EXPECT_LT(boss->AnimationEventLengthDict.at("Base_attack"), boss->AnimationLengthDict.at("Base_attack"));
}

TEST(EnemyKindContent, KindsMissingTheTimingTheyNeedAreBrokenAssets) {
  fw::AssetStore store;
  RegisterEnemyKindAssetTypes(store);
  EXPECT_THROW(store.AddFromJson("E_000014", core::Json{{"type", "E_000014"}}), core::FormatException);
  // Only Base_attack breaks the rule: its event at 1.5 lies past its clip of 1.0, while
  // Base_attack_ready, at 0.5 of 1.0, is in order.
  const core::Json eventPastClip = {{"type", "E_000015"},
                                    {"AnimationLengthDict", {{"Base_attack_ready", 1.0}, {"Base_attack", 1.0}}},
                                    {"AnimationEventLengthDict", {{"Base_attack_ready", 0.5}, {"Base_attack", 1.5}}}};
  EXPECT_THROW(store.AddFromJson("E_000015", eventPastClip), core::FormatException);
  // A number where the dictionary belongs is refused, yet leaving the key out, as below, loads.
  EXPECT_THROW(store.AddFromJson("E_000002", core::Json{{"type", "E_000002"}, {"AnimationLengthDict", 3}}), core::FormatException);
  EXPECT_NO_THROW(store.AddFromJson("E_000002", core::Json{{"type", "E_000002"}}));
}

}  // namespace
}  // namespace bc::sim::kinds_test
