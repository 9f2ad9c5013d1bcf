/*
 * Guards the authored spawn pattern asset from two sides. The first test reads the templates,
 * generates a Pattern_Spawn in memory and compares it field by field with the asset loaded from
 * disk. The second loads the sample tables and looks up in that same asset the pattern ids their
 * stage and boss-wave rows name, then searches each mode's last wave for a stage boss. In both,
 * the asset types are registered with the store before the directory is loaded and the asset is
 * looked up by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/tables/spawn_pattern/pattern_group_info.h"
#include "data/tables/spawn_pattern/spawn_pattern_templates.h"
#include "data/service/data_service.h"
#include "data/sources/data_service_loader.h"
#include "data/tables/game_data_center.h"
#include "platform/engine/resources.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "sim/spawn/pattern_spawn.h"
#include "sim/spawn/pattern_spawn_generate.h"
#include "tests/data/tables/sample_tables.h"

namespace bc::sim {
namespace {

const std::string kContent = std::string(BC_SOURCE_DIR) + "/content/";

// What the authoring tool reads off a template before generating.
PatternTemplate ReadTemplate(int number) {
  // Groups and points are reached by pointer through this root, so it stays in scope until the
  // loop has copied what it needs.
  const auto root = data::LoadSpawnPatternTemplate(number);
  PatternTemplate t;
  t.number = number;
  for (auto* group : root->GetComponent<data::EnemySpawnPattern>()->GetPatterns()) {
    PatternTemplateGroup g;
    g.mGroupIndex = group->mGroupIndex;
    g.mSpawnDelayTime = group->mSpawnDelayTime;
    g.isRandomGroup = group->isRandomGroup;
    g.randomEnemyList = group->randomEnemyList;
    for (const auto* point : group->spawnPoints) {
      const auto position = point->gameObject().position();
      // Only the angle about z is taken from the rotation; a tilt about x or y is dropped here and
      // never reaches the generator.
      g.spawnPoints.push_back({{position.x, position.y, position.z}, point->gameObject().rotation().eulerAngles().z, point->mEnemyId, point->mProjectileType});
    }
    t.groups.push_back(std::move(g));
  }
  return t;
}

// The authored asset is what the generator makes of the authored templates,
// so no template was changed without baking it again.
TEST(PatternContentTest, TheBakedPatternsAgreeWithTheTemplates) {
  engine::Resources::SetRoot(kContent);
  std::vector<PatternTemplate> templates;
  for (const int number : data::ListSpawnPatternTemplates()) templates.push_back(ReadTemplate(number));
  // With no templates the comparison would have nothing to compare, so an empty list has to fail
  // by itself.
  ASSERT_FALSE(templates.empty());
  Pattern_Spawn generated;
  GeneratePatternSpawn(generated, templates);

  fw::AssetStore store;
  RegisterSpawnAssetTypes(store);
  // The expected count is exact: a second asset in this directory fails the test here.
  ASSERT_EQ(store.LoadDirectory(kContent + "waves/Resources/AssetObject/SpawnPattern"), 1);
  const auto* authored = store.Find<Pattern_Spawn>("Pattern_Spawn");
  ASSERT_NE(authored, nullptr);
  const std::string hint = "\nbaked from the templates:\n" + PatternSpawnToJson(generated).dump(1);
  // Sizes are asserted because the loops index both sides by the generated count, and a shorter
  // authored list would be read past its end. Plain values use EXPECT, so one run reports every
  // difference among them.
  ASSERT_EQ(authored->infos.size(), generated.infos.size()) << hint;
  for (std::size_t i = 0; i < generated.infos.size(); ++i) {
    const auto& a = authored->infos[i];
    const auto& g = generated.infos[i];
    SCOPED_TRACE(g.id);
    EXPECT_EQ(a.id, g.id);
    ASSERT_EQ(a.spawnGroups.size(), g.spawnGroups.size()) << hint;
    for (std::size_t k = 0; k < g.spawnGroups.size(); ++k) {
      const auto& ag = a.spawnGroups[k];
      const auto& gg = g.spawnGroups[k];
      EXPECT_EQ(ag.idx, gg.idx);
      EXPECT_EQ(ag.delayTime, gg.delayTime);
      EXPECT_EQ(ag.isEnemyRandom, gg.isEnemyRandom);
      EXPECT_EQ(ag.randomEnemyTypes, gg.randomEnemyTypes);
      ASSERT_EQ(ag.spawnPoints.size(), gg.spawnPoints.size()) << hint;
      for (std::size_t j = 0; j < gg.spawnPoints.size(); ++j) {
        const auto& ap = ag.spawnPoints[j];
        const auto& gp = gg.spawnPoints[j];
        EXPECT_NEAR(ap.point.x, gp.point.x, 1e-4);
        EXPECT_NEAR(ap.point.y, gp.point.y, 1e-4);
        EXPECT_EQ(ap.enemyType, gp.enemyType);
        EXPECT_EQ(ap.projectileType, gp.projectileType);
        // A turn about z leaves x and y of the quaternion at 0, so z and w hold the whole angle: a
        // quarter turn is z = w = 0.70710678. The signs matter too, since the negated pair means
        // the same turn but fails here.
        EXPECT_NEAR(ap.rotation.z, gp.rotation.z, 1e-6);
        EXPECT_NEAR(ap.rotation.w, gp.rotation.w, 1e-6);
      }
    }
  }
}

// Every pattern the sample stage and boss-wave rows name exists, and each
// mode's last wave holds the stage boss, so the sample modes can be won.
TEST(PatternContentTest, TheSampleModesNameOnlyBakedPatternsAndEndOnTheStageBoss) {
  const auto facade = data::DataServiceLoader::CreateFromNimbrel<data::GameDataCenter>();
  const auto loaded = data::DataService<data::GameDataCenter>::LoadAll(*facade->GetLoaderFromNimbrelAsync(data::test::SampleTablePairs()).Result(), true);
  ASSERT_TRUE(loaded.Success) << loaded.ErrorMessage;
  const auto center = data::DataService<data::GameDataCenter>::GetDataCenter();
  fw::AssetStore store;
  RegisterSpawnAssetTypes(store);
  store.LoadDirectory(kContent + "waves/Resources/AssetObject/SpawnPattern");
  const auto* patterns = store.Find<Pattern_Spawn>("Pattern_Spawn");
  ASSERT_NE(patterns, nullptr);
  auto holdsStageBoss = [&](std::int32_t id) {
    // Dereferenced below without a check, so the id must exist. The stage loop further down
    // asserts that for every stage row before the lambda is first called.
    const SpawnInfo* info = patterns->Find(id);
    for (const auto& g : info->spawnGroups) {
      for (const auto& p : g.spawnPoints) {
        const auto enemy = center->EnemyTable.GetData(p.enemyType);
        // An enemyType without a row in the enemy table is passed over and does not count as a
        // boss.
        if (enemy != nullptr && enemy->IsStageBoss) return true;
      }
    }
    return false;
  };
  for (const auto& row : center->StageTable.Values()) {
    for (const auto id : row.PatternTypes) ASSERT_NE(patterns->Find(id), nullptr) << row.StringId << ": " << id;
  }
  for (const auto& row : center->BossWaveTable.Values()) {
    for (const auto id : row.PatternTypes) ASSERT_NE(patterns->Find(id), nullptr) << row.StringId << ": " << id;
  }
  for (const auto& mode : center->ModeTable.Values()) {
    SCOPED_TRACE(mode.StringId);
    const data::StageTable* last = nullptr;
    for (const auto& row : center->StageTable.Values()) {
      // The highest WaveIndex wins whatever the row order: waves 2, 4, 3 set last to 2, then 4,
      // and 3 leaves it alone. On a tie the earlier row stays.
      if (row.GroupIdx == mode.Id && (last == nullptr || row.WaveIndex > last->WaveIndex)) last = &row;
    }
    ASSERT_NE(last, nullptr);
    bool boss = false;
    // One listed pattern with a stage boss is enough; once found, the remaining ids are not
    // searched.
    for (const auto id : last->PatternTypes) boss = boss || holdsStageBoss(id);
    EXPECT_TRUE(boss);
  }
}

}  // namespace
}  // namespace bc::sim
