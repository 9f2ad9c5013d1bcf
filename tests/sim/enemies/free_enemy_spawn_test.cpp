/*
 * Spawns one wave from small tables built in the test and checks where the enemies appear, what
 * stats they get and where they are recorded. Tables, rules and the entity prototype all have to
 * be in place before Spawn is called, since the spawned enemies draw on each of them.
 */
#include "sim/enemies/free_enemy_spawn.h"

#include <gtest/gtest.h>

#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/assets/entity_prototype.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/events.h"
#include "tests/sim/heroes/battle_fixture.h"

namespace bc::sim::test {
namespace {

// Replaces the data center held by TableLoader, which is shared and not part of the battle
// fixture. Only the two tables filled here have rows.
void UseEnemyTables() {
  auto enemies = std::make_shared<std::vector<data::EnemyTable>>();
  data::EnemyTable enemy;
  enemy.Id = 1;
  enemy.StringId = "E_000001";
  enemies->push_back(enemy);
  auto stats = std::make_shared<std::vector<data::EnemyStatTable>>();
  data::EnemyStatTable stat;
  stat.Id = 1;
  stat.StringId = "ES_1";
  stat.Hp = 10;
  stat.LevelPerHp = 2.5f;
  stat.Attack = 4;
  stat.Exp = 3;
  stats->push_back(stat);
  auto center = std::make_shared<data::GameDataCenter>();
  center->EnemyTable = data::DataContainer<data::EnemyTable>(enemies);
  center->EnemyStatTable = data::DataContainer<data::EnemyStatTable>(stats);
  data::TableLoader::SetGameDataCenter(center);
}

TEST(FreeEnemySpawnTest, EnemiesAppearInTheBorderBandWithTheirLevels) {
  UseEnemyTables();
  BattleFixture fx;
  BattleRules::Install(std::make_shared<OneEnemyKindRules>());
  // The raw value 65536 is 1 in fixed point. The tables do not supply it, so finding it on the
  // spawned enemy shows that the prototype was used.
  fx.Assets().Add("Resources/EntityPrefab/Enemy/E_000001EntityPrototype",
                  std::make_unique<fw::EntityPrototype>(std::vector<fw::EntityPrototype::Part>{
                      {"Transform2D", core::Json::object()}, {"EnemyModel", core::Json{{"DestroyAnimTime", 65536}}}}));
  data::StageTable wave;
  // The lists run in parallel. The second entry has id 0 and is skipped whatever its count, so 6
  // enemies appear and not 9.
  wave.EnemyIds = {1, 0};
  wave.EnemyCounts = {6, 3};
  wave.EnemyHpLevel = {2, 0};
  wave.EnemyAtkLevel = {0, 0};
  EXPECT_EQ(FreeEnemySpawn::Spawn(fx.F(), wave), 6);
  int seen = 0;
  for (auto [e, m] : fx.F().Filter<EnemyModel>()) {
    ++seen;
    const FPVector2 p = fx.F().Get<fw::Transform2D>(e).Position;
    // The larger of the two coordinates measures the distance to a square around the origin:
    // (13.5, 2) is inside the band, (12, 12) is not.
    const FP far = fw::FPMath::Max(fw::FPMath::Abs(p.X), fw::FPMath::Abs(p.Y));
    EXPECT_GE(far, FP(13));
    EXPECT_LE(far, FP(14));
    EXPECT_EQ(m.MaxHealth, FP(15));  // 10 + 2.5 x level 2
    EXPECT_EQ(m.MEnemyState, EEnemyState::Move);
    EXPECT_EQ(m.DestroyAnimTime, FP::_1);
  }
  EXPECT_EQ(seen, 6);
  EXPECT_EQ(fx.F().ResolveList(fx.G().SpawnEnemyList).Count(), 6);
  EXPECT_EQ(fx.Events<EventEnemySpawned>().size(), 6u);

  fx.G().IsBossStage = true;
  EXPECT_EQ(FreeEnemySpawn::Spawn(fx.F(), wave), 0);
}

}  // namespace
}  // namespace bc::sim::test
