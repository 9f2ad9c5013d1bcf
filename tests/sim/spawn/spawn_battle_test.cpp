#include <gtest/gtest.h>

#include "platform/sim_framework/fp/fp_math.h"
#include "tests/sim/spawn/spawn_fixture.h"

namespace bc::sim::testing {
namespace {

FP Far(FPVector2 p) { return fw::FPMath::Max(fw::FPMath::Abs(p.X), fw::FPMath::Abs(p.Y)); }

std::vector<Spawned> Since(const std::vector<Spawned>& all, std::size_t from) { return {all.begin() + static_cast<long>(from), all.end()}; }

std::vector<std::int32_t> Ids(const std::vector<Spawned>& list) {
  std::vector<std::int32_t> ids;
  for (const auto& s : list) ids.push_back(s.Id);
  return ids;
}

// Plays the whole fixture mode: four waves, a boss stage on wave 2 that the
// heroes end, the stage boss of wave 4 whose death wins. Leaves every
// spawn in `spawned`, so two runs can be compared; a failed assertion stops
// the play (callers wrap it in ASSERT_NO_FATAL_FAILURE).
void PlayFixtureMode(std::int32_t seed, bool check, std::vector<Spawned>& spawned) {
  SpawnBattle b(seed);
  auto& g = b.G();

  // Wave 1: pattern 10001 (three of enemy 1) and two free enemies.
  EXPECT_TRUE(b.ToNextControl());
  EXPECT_EQ(g.StageTurn, 1);
  if (check) {
    const auto wave1 = b.spawned;
    ASSERT_EQ(Ids(wave1), (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(wave1[0].Position, FPVector2(FP(-2), FP(3)));
    EXPECT_EQ(wave1[1].Position, FPVector2(FP(0), FP(4)));
    EXPECT_EQ(wave1[2].Position, FPVector2(FP(2), FP(3)));
    for (int i = 3; i < 5; ++i) {
      EXPECT_GE(Far(wave1[i].Position), FP(13));
      EXPECT_LE(Far(wave1[i].Position), FP(14));
    }
    // Wave 2's pattern is chosen; points are not marked on wave 1.
    EXPECT_EQ(b.F().ResolveList(g.PatternIdList).ToVector(), (std::vector<std::int32_t>{30001}));
    EXPECT_EQ(b.F().ResolveList(g.PatternNotifyList).Count(), 0);
    EXPECT_EQ(b.F().ResolveList(EnemyPatternSpawner::Of(b.F())->PatternSpawnDataList).Count(), 0);
    EXPECT_EQ(b.RaisedSoFar<EventPlayEffect>().size(), 1u);
  }
  b.Launch();

  // Wave 2: the boss warning, then boss 13 and its two escorts; the battle
  // becomes a boss stage and free enemies stay away.
  std::size_t before = b.spawned.size();
  EXPECT_TRUE(b.ToNextControl());
  EXPECT_EQ(g.StageTurn, 2);
  EXPECT_TRUE(g.IsBossStage);
  EXPECT_EQ(g.CurBossCount, 1);
  if (check) {
    EXPECT_EQ(Ids(Since(b.spawned, before)), (std::vector<std::int32_t>{13, 1, 1}));
    const auto warnings = b.RaisedSoFar<EventStartBossSpawn>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(warnings[0].isBoss);
    EXPECT_EQ(warnings[0].count, 1);
    EXPECT_EQ(warnings[0].bossIds, (std::vector<FP>{FP(13), FP::_0, FP::_0}));
    const auto fades = b.RaisedSoFar<EventCrossFadeBgm>();
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades.back().ClipName, 1);
    EXPECT_EQ(b.RaisedSoFar<EventSetBossHpBar>().size(), 1u);
    // The first boss-stage wave is chosen and marked: three normal markers.
    EXPECT_EQ(b.F().ResolveList(g.PatternIdList).ToVector(), (std::vector<std::int32_t>{10001}));
    EXPECT_EQ(b.F().ResolveList(g.PatternNotifyList).Count(), 3);
  }
  b.Launch();

  // Boss-stage turn 1: reinforcements at the boss wave's levels, no free
  // enemies, the stage wave does not advance.
  before = b.spawned.size();
  EXPECT_TRUE(b.ToNextControl());
  EXPECT_EQ(g.StageTurn, 2);
  EXPECT_EQ(g.BossStageTurn, 1);
  EXPECT_EQ(g.BossStageWaveCount, 1);
  if (check) {
    EXPECT_EQ(Ids(Since(b.spawned, before)), (std::vector<std::int32_t>{1, 1, 1}));
    const auto others = b.LivingEnemies(false);
    ASSERT_FALSE(others.empty());
    EXPECT_EQ(b.F().Get<EnemyModel>(others.back()).MaxHealth, FP(13));  // hp level 3
    EXPECT_EQ(b.F().ResolveList(g.PatternNotifyList).Count(), 3);  // the next reinforcements, marked
  }
  // The heroes kill the boss: the stage is cleared but lasts to the next turn.
  const auto bosses = b.LivingEnemies(true);
  ASSERT_EQ(bosses.size(), 1u);
  b.Kill(bosses[0]);
  EXPECT_EQ(g.CurBossCount, 0);
  EXPECT_TRUE(g.IsBossClear);
  EXPECT_TRUE(g.IsBossStage);
  EXPECT_EQ(b.ResultEntries(), 0);
  // A dead boss counts until its death animation has removed it.
  for (int n = 0; n < 200 && b.F().Exists(bosses[0]); ++n) b.Step();
  EXPECT_FALSE(b.F().Exists(bosses[0]));
  b.Launch();

  // Wave 3: the boss stage ended at the turn start and took the others
  // with it; wave 3's patterns were never chosen in the boss stage, so only
  // its free enemies come.
  before = b.spawned.size();
  EXPECT_TRUE(b.ToNextControl());
  EXPECT_EQ(g.StageTurn, 3);
  EXPECT_FALSE(g.IsBossStage);
  EXPECT_EQ(g.BossStageTurn, 0);
  EXPECT_EQ(g.BossStageWaveCount, 0);
  if (check) {
    const auto wave3 = Since(b.spawned, before);
    EXPECT_EQ(Ids(wave3), (std::vector<std::int32_t>{1, 1, 2}));
    for (const auto& s : wave3) {
      EXPECT_GE(Far(s.Position), FP(13));
      EXPECT_LE(Far(s.Position), FP(14));
    }
    EXPECT_EQ(b.LivingEnemies(false).size(), 3u);  // only wave 3's
    EXPECT_EQ(b.F().ResolveList(g.PatternIdList).ToVector(), (std::vector<std::int32_t>{30003}));
    EXPECT_EQ(b.F().ResolveList(g.PatternNotifyList).Count(), 5);
  }
  b.Launch();

  // Wave 4, the last: the stage boss warning, the boss and its escorts;
  // its death wins.
  before = b.spawned.size();
  EXPECT_TRUE(b.ToNextControl());
  EXPECT_EQ(g.StageTurn, 4);
  EXPECT_TRUE(g.IsBossStage);
  if (check) {
    EXPECT_EQ(Ids(Since(b.spawned, before)), (std::vector<std::int32_t>{15, 6, 6, 1, 1}));
    const auto warnings = b.RaisedSoFar<EventStartBossSpawn>();
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(warnings[1].isBoss);
    EXPECT_FALSE(warnings[2].isBoss);
    EXPECT_EQ(warnings[2].bossIds, (std::vector<FP>{FP(15), FP::_0, FP::_0}));
  }
  const auto stageBoss = b.LivingEnemies(true);
  ASSERT_EQ(stageBoss.size(), 1u);
  const FPVector2 bossAt = b.F().Get<fw::Transform2D>(stageBoss[0]).Position;
  b.Kill(stageBoss[0]);
  EXPECT_EQ(b.ResultEntries(), 1);
  EXPECT_FALSE(g.IsBossStage);
  EXPECT_EQ(g.BossClearPos, bossAt);
  spawned = b.spawned;
}

TEST(SpawnBattleTest, WavesBossStagesAndTheWinOfTheFixtureMode) {
  std::vector<Spawned> spawned;
  PlayFixtureMode(7, true, spawned);
}

TEST(SpawnBattleTest, TheSameSeedGivesTheSamePositions) {
  std::vector<Spawned> first, second, other;
  ASSERT_NO_FATAL_FAILURE(PlayFixtureMode(11, false, first));
  ASSERT_NO_FATAL_FAILURE(PlayFixtureMode(11, false, second));
  EXPECT_EQ(first, second);
  ASSERT_NO_FATAL_FAILURE(PlayFixtureMode(12, false, other));
  ASSERT_EQ(other.size(), first.size());
  EXPECT_NE(other, first);  // the free enemies' places come from the seed
}

}  // namespace
}  // namespace bc::sim::testing
