/*
 * Drives the enemies' battle phase tick by tick and checks who acts, when the phase ends and when
 * bosses gain strength. The tests script how long each enemy stays busy through a rules object
 * that also records the calls it gets. The section code asks those rules for the enemies and for
 * their battle steps, so the recorded order shows whose step it ran. The stat-up count lives in
 * the section's component and carries over from one phase to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim::testing {
namespace {

using S = EGameTurnSection;

// Enemies that need a number of calls of their battle step before it is done.
struct EnemyRules : TurnSectionTestRules {
  std::vector<EntityRef> enemies;
  std::map<EntityRef, int> busy;  // calls left that answer not done
  std::vector<EntityRef> bosses;
  std::vector<EntityRef> steps;
  std::vector<EntityRef> statUps;
  std::vector<EntityRef> Enemies(fw::Frame&) override { return enemies; }
  bool IsBossEnemy(fw::Frame&, EntityRef e) override { return std::find(bosses.begin(), bosses.end(), e) != bosses.end(); }
  bool Skill_EnemyBattle(fw::Frame&, EntityRef e) override {
    steps.push_back(e);
    // An enemy with no entry gets 0 from operator[] and is done on its first call; busy 2 answers
    // not done twice, then done on the third.
    if (busy[e] == 0) return true;
    --busy[e];
    return false;
  }
  void EnemyStatUp(fw::Frame&, EntityRef e) override { statUps.push_back(e); }
};

class EnemySections : public ::testing::Test {
 protected:
  EnemySections() {
    rules->mode = ModeTurnTimes{};
    rules->mode->StatUpTurnCount = 3;
    // Members are built before this body runs, so the install comes after t is set up. The tests
    // keep the same shared pointer and can change the rules later.
    SectionRules::Install(rules);
    for (int i = 0; i < 3; ++i) rules->enemies.push_back(t.F().Create());
  }
  // Enters the enemies' battle phase and steps until it is left; the ticks.
  int RunPhase() {
    t.F().MoveSection(S::EnemyBattleSection);
    int ticks = 0;
    // The cap makes a phase that never finishes return 100 ticks instead of hanging the run.
    while (t.Section() == S::EnemyBattleSection && ticks < 100) {
      t.Step();
      ++ticks;
    }
    return ticks;
  }
  TurnFixture t;
  std::shared_ptr<EnemyRules> rules = std::make_shared<EnemyRules>();
};

TEST_F(EnemySections, EnemiesActOneAtATime) {
  const auto [a, b, c] = std::tuple(rules->enemies[0], rules->enemies[1], rules->enemies[2]);
  rules->busy[b] = 2;
  EXPECT_EQ(RunPhase(), 4);
  // Tick 1: a done, b not; ticks 2 and 3: b alone; tick 4: everyone again.
  EXPECT_EQ(rules->steps, (std::vector<EntityRef>{a, b, b, b, a, b, c}));
  EXPECT_EQ(t.Section(), S::LevelUpSection);
}

TEST_F(EnemySections, AnActingEnemyThatIsGoneIsReleased) {
  const EntityRef b = rules->enemies[1];
  // 50 outlasts the steps below, so b leaves CurEntityRef because it is gone, not because it
  // finished.
  rules->busy[b] = 50;
  t.F().MoveSection(S::EnemyBattleSection);
  t.Step();
  EXPECT_EQ(t.F().Section<EnemyBattleSectionComponent>().CurEntityRef, b);
  t.F().Destroy(b);
  rules->enemies.erase(rules->enemies.begin() + 1);
  t.Step();
  EXPECT_TRUE(t.F().Section<EnemyBattleSectionComponent>().CurEntityRef.IsNone());
  t.Step();
  EXPECT_EQ(t.Section(), S::LevelUpSection);
}

TEST_F(EnemySections, BossesGrowStrongerEveryThirdPhaseOfABossStage) {
  t.G().IsBossStage = true;
  rules->bosses = {rules->enemies[2]};
  std::vector<std::size_t> statUps;
  std::vector<int> ticks;
  for (int phase = 0; phase < 6; ++phase) {
    ticks.push_back(RunPhase());
    statUps.push_back(rules->statUps.size());
  }
  // These are running totals: with StatUpTurnCount 3 the single boss grows in phases 3 and 6, and
  // the other two enemies add nothing.
  EXPECT_EQ(statUps, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2}));
  // A growth phase waits 0.2 s (raw 13108) before it ends.
  const int pause = (FP::FromRaw(13108) / t.F().DeltaTime).CeilToInt();
  EXPECT_EQ(ticks, (std::vector<int>{1, 1, 1 + pause, 1, 1, 1 + pause}));
  EXPECT_EQ(t.F().Section<EnemyBattleSectionComponent>().StatUpCount, FP::_0);
}

TEST_F(EnemySections, OutsideABossStageTheCountIsCleared) {
  t.G().IsBossStage = true;
  RunPhase();
  RunPhase();
  EXPECT_EQ(t.F().Section<EnemyBattleSectionComponent>().StatUpCount, FP(2));
  t.G().IsBossStage = false;
  RunPhase();
  EXPECT_EQ(t.F().Section<EnemyBattleSectionComponent>().StatUpCount, FP::_0);
}

}  // namespace
}  // namespace bc::sim::testing
