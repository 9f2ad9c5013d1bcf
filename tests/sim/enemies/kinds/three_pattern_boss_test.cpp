/*
 * Drives the boss kind through its turn hooks and checks the rhythm of its turns, the effect of
 * each of its three patterns and what remains after its death. The first test plays whole turns
 * and lets the boss choose its pattern; the others write CurPatternIndex and Order straight into
 * the model to start at a strike. The chosen pattern lives in Order between the turn that readies
 * it and the turn that strikes.
 */
#include <gtest/gtest.h>

#include <set>

#include "sim/areas/aoe_model.h"
#include "sim/state/events.h"
#include "tests/sim/enemies/kinds/kinds_fixture.h"

namespace bc::sim::kinds_test {
namespace {

constexpr int kArea = 5;
constexpr int kRow = 3;

// The boss with a period of 4: one area of AOE_000005 per area pattern, a
// volley of two, a buff of radius 3.
KindRows BossRows() {
  data::AoeTable area;
  area.Id = kArea;
  area.StringId = "AOE_000005";
  area.Turn = 2;
  area.ValueA = 1;
  area.ValueB = 0;  // strikes for nothing, so the heroes outlast 200 cycles
  return {.Value = {ValueRow(15, {4, kArea, 1, kRow, 1, 2, 2, 4, 3, 0.5f, 0, 0})},
          .Projectile = {ProjectileRow(kRow, 1)},
          .Aoe = {area}};
}

// What one turn showed: whether a pattern was readied, whether one was struck, and how many ticks
// the start-turn skill held the walk.
struct Turn {
  bool ready = false;
  bool struck = false;
  int held = 0;
};

// One whole turn of the boss in the enemy sections: start-turn, the move
// start, the enemy battle and the turn end.
Turn PlayTurn(KindFixture& fx, EntityRef boss) {
  // Comparing the event counts before and after the turn singles out this turn's events, whatever
  // earlier turns have left recorded.
  const int readyBefore = fx.Count<EventDeviVud_PatternReady>();
  const int endBefore = fx.Count<EventDeviVud_PatternEnd>();
  Turn t;
  t.held = fx.StartTurn(boss);
  fx.KindOf(boss).UpdateMoveSectionInit(fx.F(), boss);
  fx.EnemyBattle(boss);
  fx.KindOf(boss).UpdateTurnEnd(fx.F(), boss);
  t.ready = fx.Count<EventDeviVud_PatternReady>() > readyBefore;
  t.struck = fx.Count<EventDeviVud_PatternEnd>() > endBefore;
  return t;
}

// With a period of 4, turns 1 and 2 pass idle and hold nothing, turn 3 readies a pattern and turn
// 4 strikes with it, which brings CurPatternIndex back to 0 for the next cycle.
TEST(ThreePatternBossTest, IdlesReadiesAndStrikesOnItsTurnsWithoutRepeatingAPattern) {
  KindFixture fx;
  fx.Use(BossRows());
  const EntityRef boss = fx.AddKind(15, FPVector2(FP(5), FP(5)));
  fx.KindOf(boss).Init(fx.F(), boss);
  EXPECT_EQ(fx.Model(boss).Order, -1);

  std::set<int> seen;
  // Matches no pattern, so the first cycle may choose any of the three.
  int last = -1;
  for (int cycle = 0; cycle < 200; ++cycle) {
    for (int idle = 1; idle <= 2; ++idle) {
      const Turn t = PlayTurn(fx, boss);
      ASSERT_FALSE(t.ready || t.struck) << "cycle " << cycle << " idle turn " << idle;
      ASSERT_EQ(t.held, 0);
    }
    const Turn ready = PlayTurn(fx, boss);
    ASSERT_TRUE(ready.ready && !ready.struck) << "cycle " << cycle;
    // StartTurn answers -1 when the skill never finishes, so this also catches a walk that hangs.
    ASSERT_GT(ready.held, 0);
    ASSERT_TRUE(fx.Model(boss).IsEnemySkillWaiting);
    const int pattern = fx.Model(boss).Order;
    ASSERT_NE(pattern, last) << "cycle " << cycle;
    ASSERT_GE(pattern, 0);
    ASSERT_LE(pattern, 2);
    seen.insert(pattern);
    last = pattern;
    const Turn strike = PlayTurn(fx, boss);
    ASSERT_TRUE(strike.struck && !strike.ready) << "cycle " << cycle;
    ASSERT_FALSE(fx.Model(boss).IsEnemySkillWaiting);
    ASSERT_EQ(fx.Model(boss).CurPatternIndex, FP::_0);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(ThreePatternBossTest, EachPatternDoesItsOwnWork) {
  for (int pattern = 0; pattern < 3; ++pattern) {
    KindFixture fx;
    fx.Use(BossRows());
    const EntityRef boss = fx.AddKind(15, FPVector2(FP(5), FP(5)));
    const EntityRef ally = fx.AddKind(1, FPVector2(FP(6), FP(5)));
    fx.Model(boss).CurPatternIndex = FP::_1;
    fx.Model(boss).Order = pattern;
    fx.KindOf(boss).Skill_EnemyStartTurn(fx.F(), boss);
    // The cap of 200 ticks ends the loop even if the skill is never done.
    for (int i = 0; i < 200 && !fx.KindOf(boss).Skill_EnemyStartTurn(fx.F(), boss); ++i) fx.Tick();
    const int areas = fx.F().ComponentCount<AOEModel>();
    EXPECT_EQ(areas, pattern == 0 ? 1 : 0) << "pattern " << pattern;
    EXPECT_EQ(fx.Shots().size(), pattern == 1 ? 2u : 0u) << "pattern " << pattern;
    // The ally stands 1 away from the boss, inside the buff radius of 3, and its rate goes from 1
    // to 1.5.
    EXPECT_EQ(fx.Model(ally).AttackRate, pattern == 2 ? Fp(1.5) : FP::_1) << "pattern " << pattern;
    EXPECT_EQ(fx.Model(boss).AttackRate, FP::_1) << "the boss never buffs itself";
    if (pattern == 1) {
      for (const auto& shot : fx.Shots()) {
        // Shots start 2 to 4 to the side of hero 0, on either side, and not at the boss.
        const FPVector2 offset = shot.Departure - fx.Position(fx.HeroEntity(0));
        EXPECT_GE(fw::FPMath::Abs(offset.X), FP(2));
        EXPECT_LE(fw::FPMath::Abs(offset.X), FP(4));
        EXPECT_TRUE(shot.IsSpawnEffect);
      }
      // Entities_2 keeps the two shots until the move section starts, which sends one path-off
      // event for each and empties the list.
      EXPECT_EQ(fx.F().ResolveList(fx.Model(boss).Entities_2).Count(), 2);
      fx.KindOf(boss).UpdateMoveSectionInit(fx.F(), boss);
      EXPECT_EQ(fx.Count<EventProjectileSelfPathOff>(), 2);
      EXPECT_EQ(fx.F().ResolveList(fx.Model(boss).Entities_2).Count(), 0);
    }
  }
}

TEST(ThreePatternBossTest, ItsAreasOutliveIt) {
  KindFixture fx;
  fx.Use(BossRows());
  const EntityRef boss = fx.AddKind(15, FPVector2(FP(5), FP(5)));
  fx.Model(boss).CurPatternIndex = FP::_1;
  fx.Model(boss).Order = 0;
  while (!fx.KindOf(boss).Skill_EnemyStartTurn(fx.F(), boss)) fx.Tick();
  ASSERT_EQ(fx.F().ComponentCount<AOEModel>(), 1);
  fx.KindOf(boss).UpdateEnemyDeath(fx.F(), boss);
  EXPECT_EQ(fx.F().ComponentCount<AOEModel>(), 1);
}

}  // namespace
}  // namespace bc::sim::kinds_test
