#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/json.h"
#include "sim/spawn/pattern_spawn.h"
#include "sim/spawn/spawn_actions.h"
#include "sim/spawn/spawner_entries_builder.h"
#include "sim/spawn/stage_patterns.h"
#include "tests/sim/spawn/spawn_fixture.h"

namespace bc::sim::testing {
namespace {

const char* kPatternPath = "Resources/AssetObject/SpawnPattern/Pattern_Spawn";

// Replaces the battle's patterns with these.
void UsePatterns(SpawnBattle& b, const char* infosJson) {
  core::Json body = core::Json::object();
  body["type"] = "Pattern_Spawn";
  body["infos"] = core::ParseJson(infosJson);
  b.assets.AddFromJson(kPatternPath, body);
}

void ListPatterns(SpawnBattle& b, std::vector<std::int32_t> ids) {
  auto list = b.F().ResolveList(b.G().PatternIdList);
  list.Clear();
  for (const auto id : ids) list.Add(id);
}

std::vector<std::int32_t> EnemyIds(SpawnBattle& b) {
  std::vector<std::int32_t> ids;
  for (auto [e, m] : b.F().Filter<EnemyModel>()) ids.push_back(m.Id);
  return ids;
}

// Plays SpawnEnemyPattern once per tick; the tick numbers (from 1) at which
// the enemy count grew, and the tick at which it answered true.
struct SpawnTimeline {
  std::vector<int> growth;
  int done = -1;
};
SpawnTimeline RunSpawn(SpawnBattle& b, int limit = 400) {
  SpawnTimeline t;
  std::size_t seen = EnemyIds(b).size();
  for (int tick = 1; tick <= limit; ++tick) {
    const bool done = SpawnActions::SpawnEnemyPattern(b.F(), b.SpawnData());
    const std::size_t now = EnemyIds(b).size();
    if (now > seen) t.growth.push_back(tick);
    seen = now;
    if (done) {
      t.done = tick;
      break;
    }
  }
  return t;
}

// The first tick count n with n x dt > seconds.
int TicksAfter(FP dt, FP seconds) {
  int n = 1;
  while (FP(n) * dt <= seconds) ++n;
  return n;
}

TEST(PatternChoiceTest, GetPatternIdListTakesAllInOrderOrShufflesTheFirst) {
  SpawnBattle b;
  data::StageTable row;
  EXPECT_TRUE(StagePatterns::GetPatternIdList(b.F(), nullptr).empty());
  EXPECT_TRUE(StagePatterns::GetPatternIdList(b.F(), &row).empty());
  row.PatternTypes = {10003, 10001, 10002};
  row.PatternCount = 5;
  EXPECT_EQ(StagePatterns::GetPatternIdList(b.F(), &row), (std::vector<std::int32_t>{10003, 10001, 10002}));

  row.PatternTypes = {10001, 10002, 10003, 10004, 10005};
  row.PatternCount = 3;
  std::vector<std::vector<std::int32_t>> draws;
  for (int run = 0; run < 2; ++run) {
    SpawnBattle same(21);
    draws.push_back(StagePatterns::GetPatternIdList(same.F(), &row));
  }
  EXPECT_EQ(draws[0], draws[1]);  // both devices draw alike
  auto sorted = draws[0];
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::int32_t>{10001, 10002, 10003}));
}

TEST(PatternChoiceTest, AsManyTypesAsTheCountAreAllTakenInAShuffledOrder) {
  const std::vector<std::int32_t> table = {10001, 10002, 10003, 10004};
  data::StageTable row;
  row.PatternTypes = table;
  row.PatternCount = static_cast<std::int32_t>(table.size());
  data::BossWaveTable bossRow;
  bossRow.PatternTypes = table;
  bossRow.PatternCount = row.PatternCount;
  bool reordered = false;
  bool bossReordered = false;
  for (const std::int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    SpawnBattle b(seed);
    const auto chosen = StagePatterns::GetPatternIdList(b.F(), &row);
    const auto bossChosen = StagePatterns::GetBossPatternIdList(b.F(), &bossRow);
    for (const auto* ids : {&chosen, &bossChosen}) {
      auto sorted = *ids;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, table);
    }
    reordered = reordered || chosen != table;
    bossReordered = bossReordered || bossChosen != table;
  }
  EXPECT_TRUE(reordered) << "every seed kept the table order: the list was not shuffled";
  EXPECT_TRUE(bossReordered) << "every seed kept the table order: the boss list was not shuffled";
}

TEST(PatternChoiceTest, BossStageTurnsChooseTheirRowButNeverTheLast) {
  struct Case {
    int turn;
    std::vector<std::int32_t> expected;
    int bossStageTurn;
  };
  const Case cases[] = {
      {1, {10001}, 7},  // below the last row: chosen
      {2, {10001}, 7},
      {3, {42}, 7},     // the last row itself: nothing
      {4, {42}, 0},     // past it: the boss-stage turn starts over
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turn);
    SpawnBattle b;
    b.G().StageTurn = 2;
    b.G().BossStageTurn = 7;
    ListPatterns(b, {42});
    StagePatterns::SetBossStagePattern(b.F(), c.turn);
    EXPECT_EQ(b.F().ResolveList(b.G().PatternIdList).ToVector(), c.expected);
    EXPECT_EQ(b.G().BossStageTurn, c.bossStageTurn);
  }
  SpawnBattle none;  // a wave without boss rows: nothing changes
  none.G().StageTurn = 3;
  ListPatterns(none, {42});
  none.G().BossStageTurn = 9;
  StagePatterns::SetBossStagePattern(none.F(), 10);
  EXPECT_EQ(none.F().ResolveList(none.G().PatternIdList).ToVector(), (std::vector<std::int32_t>{42}));
  EXPECT_EQ(none.G().BossStageTurn, 9);
}

// Groups are spawned in list order whatever their authored idx: each
// takes the delay at its own position, counted from the previous group.
TEST(PatternSpawnerTest, GroupsSpawnInListOrderAfterTheirDelaysAndRandomGroupsDrawOneEnemy) {
  SpawnBattle b;
  UsePatterns(b, R"([{"id": 10500, "spawnGroups": [
      {"idx": 5, "delayTime": 0.5, "spawnPoints": [{"point": {"x": 1, "y": 1}, "enemyType": 1}]},
      {"idx": 2, "delayTime": 1.0, "isEnemyRandom": true, "randomEnemyTypes": [2, 3],
       "spawnPoints": [{"point": {"x": 2, "y": 2}, "enemyType": 1}, {"point": {"x": 3, "y": 3}, "enemyType": 1},
                       {"point": {"x": 4, "y": 4}, "enemyType": 1}]}]}])");
  ListPatterns(b, {10500});
  EXPECT_TRUE(SpawnerEntriesBuilder::Build(b.F()));
  EXPECT_EQ(b.F().ResolveList(b.G().PatternIdList).Count(), 0);
  // Before the first wave there is no wave row: the levels are 0.
  const auto logs = b.Logs();
  EXPECT_NE(std::find(logs.begin(), logs.end(), "스테이지 테이블이 없다..."), logs.end());

  const FP dt = b.F().DeltaTime;
  const int first = TicksAfter(dt, FP::_0_50);
  const auto timeline = RunSpawn(b);
  EXPECT_EQ(timeline.growth, (std::vector<int>{first, first + TicksAfter(dt, FP::_1)}));
  EXPECT_EQ(timeline.done, timeline.growth.back());
  const auto ids = EnemyIds(b);
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids[0], 1);
  EXPECT_TRUE(ids[1] == 2 || ids[1] == 3);
  EXPECT_EQ(ids[2], ids[1]);
  EXPECT_EQ(ids[3], ids[1]);
  EXPECT_EQ(b.F().Get<EnemyModel>(EnemyFrame::GetFilterEnemy(b.F())[0]).MaxHealth, FP(10));  // level 0
}

TEST(PatternSpawnerTest, BossPatternWaitsForItsWarningAndCountsEveryBoss) {
  SpawnBattle b;
  UsePatterns(b, R"([{"id": 30500, "spawnGroups": [
      {"idx": 0, "delayTime": 0, "spawnPoints": [
        {"point": {"x": 0, "y": 4}, "enemyType": 13}, {"point": {"x": 1, "y": 4}, "enemyType": 1},
        {"point": {"x": 2, "y": 4}, "enemyType": 1}, {"point": {"x": 3, "y": 4}, "enemyType": 15}]}]}])");
  ListPatterns(b, {30500});
  SpawnerEntriesBuilder::Build(b.F());
  const FP dt = b.F().DeltaTime;
  const FP alertDelay = Tools::ConvertToFP(b.SpawnData().delayTimeMonsterAlert);
  ASSERT_GT(alertDelay, FP::_0);
  const auto timeline = RunSpawn(b);
  // The warning time first, then the group's own delay of 0 needs one more tick.
  int waited = 1;
  while (FP(waited) * dt < alertDelay) ++waited;
  EXPECT_EQ(timeline.growth, (std::vector<int>{waited}));
  EXPECT_EQ(b.G().CurBossCount, 2);
  EXPECT_TRUE(b.G().IsBossStage);

  const auto warnings = b.Raised<EventStartBossSpawn>();
  ASSERT_EQ(warnings.size(), 2u);  // the stage boss's own, then the pattern's, once
  EXPECT_TRUE(warnings[0].isBoss);
  EXPECT_FALSE(warnings[1].isBoss);
  EXPECT_EQ(warnings[1].count, 2);
  // Only the first three points have a place in the warning.
  EXPECT_EQ(warnings[1].bossIds, (std::vector<FP>{FP(13), FP::_0, FP::_0}));
  const auto logs = b.Logs();
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Pattern 30500: the boss at point 3 has no place in the boss warning"), logs.end());
  EXPECT_EQ(b.Raised<EventSetBossHpBar>().size(), 2u);
}

TEST(PatternSpawnerTest, EndedPatternsAreFreedAndUnspawnableIdsAreLeftOut) {
  SpawnBattle b;
  auto& f = b.F();
  std::vector<PatternSpawnData> previous;
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    ListPatterns(b, {10001, 5, 40000, 10999});
    SpawnerEntriesBuilder::Build(f);
    auto entries = f.ResolveList(EnemyPatternSpawner::Of(f)->PatternSpawnDataList);
    ASSERT_EQ(entries.Count(), 1);  // 5 and 40000 lie outside the ranges, 10999 has no pattern
    previous.push_back(entries.Get(0));
    EXPECT_GT(RunSpawn(b).done, 0);
    EXPECT_EQ(entries.Count(), 0);
    EXPECT_FALSE(f.TryResolveList(previous.back().SpawnTypeList));
    EXPECT_FALSE(f.TryResolveList(previous.back().SpawnPosList));
  }
  EXPECT_EQ(EnemyIds(b).size(), 9u);
  const auto logs = b.Logs();
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Pattern id 5 is outside the pattern ranges and is not spawned"), logs.end());
  EXPECT_NE(std::find(logs.begin(), logs.end(), "No spawn pattern 10999"), logs.end());
  // With nothing listed the action is done at once.
  EXPECT_EQ(RunSpawn(b).done, 1);
}

TEST(PatternSpawnerTest, PointsKeepFullEnemyIdsAndTheirRotation) {
  SpawnBattle b;
  UsePatterns(b, R"([{"id": 20500, "spawnGroups": [{"idx": 0, "delayTime": 0, "spawnPoints": [
      {"point": {"x": 1.5, "y": -2.25}, "enemyType": 300, "projectileType": 4,
       "rotation": {"x": 0, "y": 0, "z": 0.70710678, "w": 0.70710678}},
      {"point": {"x": 0, "y": 0}, "enemyType": 7, "projectileType": 1}]}]},
    {"id": 10600, "spawnGroups": [{"idx": 0, "delayTime": 0, "spawnPoints": [{"point": {"x": 0, "y": 0}, "enemyType": 300}]}]}])");
  ListPatterns(b, {20500, 10600});
  SpawnerEntriesBuilder::Build(b.F());
  auto& f = b.F();
  const auto entries = f.ResolveList(EnemyPatternSpawner::Of(f)->PatternSpawnDataList).ToVector();
  ASSERT_EQ(entries.size(), 2u);
  // A projectile pattern fires each point's projectileType.
  EXPECT_EQ(f.ResolveList(entries[0].SpawnTypeList).ToVector(), (std::vector<std::int32_t>{4, 1}));
  EXPECT_EQ(f.ResolveList(entries[0].SpawnPosList).Get(0), FPVector2(Tools::ConvertToFP(1.5f), Tools::ConvertToFP(-2.25f)));
  const auto rotations = f.ResolveList(entries[0].SpawnRotationList).ToVector();
  ASSERT_EQ(rotations.size(), 2u);
  EXPECT_NEAR(rotations[0].Raw(), FP::PiOver2.Raw(), 64);  // a quarter turn about z
  EXPECT_EQ(rotations[1], FP::_0);                          // no rotation authored
  // Enemy ids above 255 are kept whole.
  EXPECT_EQ(f.ResolveList(entries[1].SpawnTypeList).ToVector(), (std::vector<std::int32_t>{300}));
}

// Each point of a projectile pattern fires its projectile down, turned by
// the point's rotation, at the current hero, group after group.
TEST(PatternSpawnerTest, ProjectilePatternsFireDownTurnedByEachPointsRotation) {
  SpawnBattle b;
  UsePatterns(b, R"([{"id": 20500, "spawnGroups": [
      {"idx": 0, "delayTime": 0, "spawnPoints": [{"point": {"x": 0, "y": 5}, "projectileType": 1}]},
      {"idx": 1, "delayTime": 0.5, "spawnPoints": [{"point": {"x": 2, "y": 5}, "projectileType": 1,
                                                    "rotation": {"x": 0, "y": 0, "z": 0.70710678, "w": 0.70710678}},
                                                   {"point": {"x": 3, "y": 5}, "projectileType": 9}]}]}])");
  ListPatterns(b, {20500});
  auto& f = b.F();
  SpawnerEntriesBuilder::Build(f);
  std::vector<int> fired;
  int done = -1;
  for (int tick = 1; tick <= 200 && done < 0; ++tick) {
    const int before = f.ComponentCount<ProjectileComp>();
    if (SpawnActions::SpawnEnemyPattern(f, b.SpawnData())) done = tick;
    if (f.ComponentCount<ProjectileComp>() > before) fired.push_back(tick);
  }
  EXPECT_EQ(fired, (std::vector<int>{1, 1 + TicksAfter(f.DeltaTime, FP::_0_50)}));
  EXPECT_EQ(done, fired.back());
  std::vector<ProjectileInfo> shots;
  for (auto [e, p] : f.Filter<ProjectileComp>()) shots.push_back(p.MProjectileInfo);
  ASSERT_EQ(shots.size(), 2u);  // projectile 9 has no row: logged, not fired
  EXPECT_EQ(shots[0].Departure, FPVector2(FP::_0, FP(5)));
  EXPECT_EQ(shots[0].Destination, FPVector2(FP::_0, FP(4)));
  EXPECT_EQ(shots[1].Departure, FPVector2(FP(2), FP(5)));
  EXPECT_NEAR(shots[1].Destination.X.Raw(), FP(3).Raw(), 64);  // a quarter turn: down becomes right
  EXPECT_NEAR(shots[1].Destination.Y.Raw(), FP(5).Raw(), 64);
  for (const auto& shot : shots) {
    EXPECT_EQ(shot.Idx, 1);
    EXPECT_EQ(shot.MShotUnitType, EUnitType::Enemy);
    EXPECT_EQ(shot.Attacker, EntityRef::None());
    EXPECT_EQ(shot.TargetRef, b.F().GetCurrentCharacterEntity());
    EXPECT_TRUE(shot.IsSpawnEffect);
    EXPECT_EQ(shot.Damage, Tools::ConvertToFP(1.5f));
  }
  const auto logs = b.Logs();
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Pattern 20500: no projectile row or template for projectile 9"), logs.end());
}

TEST(PatternAssetTest, MalformedPatternsAreRefused) {
  const char* bad[] = {
      R"({"infos": {}})",
      R"({"infos": [{"id": "x"}]})",
      R"({"infos": [{"id": 1, "spawnGroups": [{"delayTime": "soon"}]}]})",
      R"({"infos": [{"id": 1, "spawnGroups": [{"randomEnemyTypes": [1.5]}]}]})",
      R"({"infos": [{"id": 1, "spawnGroups": [{"spawnPoints": [{"rotation": 3}]}]}]})",
  };
  for (const char* body : bad) {
    SCOPED_TRACE(body);
    EXPECT_THROW(Pattern_Spawn::FromJson(core::ParseJson(body)), core::FormatException);
  }
  core::Json many = core::Json::object();
  many["infos"] = core::Json::array({core::Json{{"id", 1}, {"spawnGroups", core::Json::array()}}});
  for (int i = 0; i < 256; ++i) many["infos"][0]["spawnGroups"].push_back(core::Json::object());
  EXPECT_THROW(Pattern_Spawn::FromJson(many), core::FormatException);
}

TEST(SpawnActionsTest, TimedActionsWaitTheirDurationAndSkipWithoutWork) {
  SpawnBattle b;
  auto& f = b.F();
  auto& g = b.G();
  g.StageTurn = 1;
  // MoveToCenter: the wave-1 effect and the camera once, then its 0.5 s.
  const int ticks = b.SpawnData().TicksOf(f, "MoveToCenter");
  ASSERT_GT(ticks, 0);
  int waits = 0;
  while (!SpawnActions::MoveToCenter(f, b.SpawnData()) && waits < 1000) {
    ++waits;
    ++f.Number;  // the next tick, without running the sections
  }
  EXPECT_EQ(waits, ticks);
  EXPECT_EQ(b.Raised<EventPlayEffect>().size(), 1u);
  EXPECT_EQ(b.Raised<EventEnemyPatternSpawnCamera>().size(), 1u);

  // No wave row for the stage: no camera, done at once; in a boss stage
  // the free enemies and the normal wave's camera stay away.
  g.StageTurn = 9;
  EXPECT_TRUE(SpawnActions::MoveToCenter(f, b.SpawnData()));
  g.StageTurn = 1;
  g.IsBossStage = true;
  EXPECT_TRUE(SpawnActions::MoveToCenter(f, b.SpawnData()));
  EXPECT_TRUE(SpawnActions::SpawnEnemyNormal(f, b.SpawnData()));
  EXPECT_TRUE(EnemyIds(b).empty());
  // The boss-stage camera needs listed patterns.
  EXPECT_TRUE(SpawnActions::MoveToCenter_BossStage(f, b.SpawnData()));

  // Markers: none on wave 1; on later waves one per point, the boss one
  // for a boss, and RemoveNotify destroys them.
  g.IsBossStage = false;
  ListPatterns(b, {30001});
  EXPECT_TRUE(SpawnActions::AlertSpawnPoint(f, b.SpawnData()));
  EXPECT_EQ(f.ResolveList(g.PatternNotifyList).Count(), 0);
  g.StageTurn = 2;
  EXPECT_FALSE(SpawnActions::AlertSpawnPoint(f, b.SpawnData()));
  const auto markers = f.ResolveList(g.PatternNotifyList).ToVector();
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(f.Get<fw::Transform2D>(markers[0]).Position, FPVector2(FP::_0, FP(4)));
  EXPECT_TRUE(SpawnActions::RemoveNotify(f));
  EXPECT_EQ(f.ResolveList(g.PatternNotifyList).Count(), 0);
  for (const EntityRef m : markers) EXPECT_FALSE(f.Exists(m));
}

}  // namespace
}  // namespace bc::sim::testing
