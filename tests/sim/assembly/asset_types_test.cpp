/*
 * Checks that asset JSON becomes objects of the battle's own classes once RegisterBattleAssetTypes
 * has run on an AssetStore. The first test loads the content directories from disk and the second
 * feeds in small JSON bodies under a path; both then look the result up by path and class. The
 * last test leaves the registration out and expects the load to throw, so registration has to come
 * before any battle asset is added.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/errors.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "sim/areas/aoe_base.h"
#include "sim/assembly/battle_asset_types.h"
#include "sim/enemies/enemy_base.h"
#include "sim/sections/section_data_assets.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_map.h"
#include "sim/statuses/status_base.h"
#include "sim/weapons/weapon_base.h"

namespace bc::sim {
namespace {

const std::filesystem::path kContent = std::filesystem::path(BC_SOURCE_DIR) / "content";

TEST(BattleAssetTypes, EveryAuthoredBattleAssetLoadsAsItsFamilysClass) {
  fw::AssetStore store;
  RegisterBattleAssetTypes(store);
  ASSERT_GT(store.LoadDirectory(kContent / "sim"), 0);
  // A directory that yields no assets ends the test here, before the lookups below could each
  // report a null.
  ASSERT_GT(store.LoadDirectory(kContent / "sim_templates"), 0);

  EXPECT_NE(store.Find<WeaponBase>("Resources/AssetObject/Weapon/W_000008"), nullptr);
  EXPECT_NE(store.Find<StatusBase>("Resources/AssetObject/StatusData/S_000006"), nullptr);
  EXPECT_NE(store.Find<AOEBase>("Resources/AssetObject/AOE/AOE_000005"), nullptr);
  EXPECT_NE(store.Find<SpawnSectionData>("Resources/AssetObject/TurnSection/SpawnSectionData"), nullptr);
  EXPECT_NE(store.Find<BattleSectionData>("Resources/AssetObject/TurnSection/BattleSectionData"), nullptr);
  EXPECT_NE(store.Find<BattleMap>("Resources/Map/Arena"), nullptr);
  EXPECT_NE(store.Find<fw::EntityPrototype>("Resources/EntityPrefab/Enemy/E_000001EntityPrototype"), nullptr);
}

TEST(BattleAssetTypes, KindsBoundInCodeAndTestSettingsBuildFromTheirTypeNames) {
  fw::AssetStore store;
  RegisterBattleAssetTypes(store);
  store.AddFromJson("Resources/AssetObject/Enemy/E_000001", core::Json{{"type", "E_000001"}});
  // The body carries two settings besides its type, and both are read back below, so an object
  // built from the right class but left unfilled fails too.
  store.AddFromJson(TwinTovikGameConfig::kPath, core::Json{{"type", "TwinTovikGameConfig"}, {"ModeIdx", 2}, {"IsUnDeadMode", true}});

  EXPECT_NE(store.Find<EnemyBase>("Resources/AssetObject/Enemy/E_000001"), nullptr);
  const auto* config = store.Find<TwinTovikGameConfig>(TwinTovikGameConfig::kPath);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->ModeIdx, 2);
  EXPECT_TRUE(config->IsUnDeadMode);
}

TEST(BattleAssetTypes, ABattleTypeIsUnknownToAStoreThatWasNotGivenThem) {
  fw::AssetStore store;
  EXPECT_THROW(store.AddFromJson("Resources/Map/Arena", core::Json{{"type", "BattleMap"}}), core::FormatException);
}

}  // namespace
}  // namespace bc::sim
