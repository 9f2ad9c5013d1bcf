#include <gtest/gtest.h>

#include "sim/state/events.h"
#include "tests/sim/enemies/kinds/kinds_fixture.h"

namespace bc::sim::kinds_test {
namespace {

// A rusher at the origin aimed along +x (hero 0 stands at (10, 0)); reach
// ValueC 20 at ValueD 4 per second along a flat curve of 1.
struct RushCase {
  bool wall;
  FP expectedX;
};

TEST(RushTest, RunsItsReachOrStopsAtTheWallLessItsRadius) {
  const RushCase cases[] = {{true, Fp(5.25)}, {false, Fp(19.75)}};
  for (const auto& c : cases) {
    KindFixture fx;
    fx.Use({.Enemy = {EnemyRow(14, 0.5f, 0.5f)}, .Value = {ValueRow(14, {1, 0, 20, 4})}});
    fx.F().Get<fw::Transform2D>(fx.HeroEntity(0)).Position = FPVector2(FP(10), FP::_0);
    if (c.wall) fx.AddWall(FPVector2(FP(6), FP::_0), FPVector2(Fp(0.5), FP(5)));  // face at x = 5.5
    const EntityRef e = fx.AddKind(14, FPVector2::Zero(), Fp(0.25));

    EXPECT_GT(fx.StartTurn(e), 0);  // the aim and the warning take time
    EXPECT_EQ(fx.Model(e).CurPatternIndex, FP::_2);
    EXPECT_EQ(fx.Model(e).TargetDirection, FPVector2(FP::_1, FP::_0));
    EXPECT_TRUE(fx.Model(e).IsEnemySkillCasting);
    EXPECT_EQ(fx.Position(e), FPVector2::Zero());

    int ticks = 0;
    while (fx.Model(e).CurPatternIndex == FP::_2 && ticks < 2000) {
      fx.AfterControl(e, 1);
      ++ticks;
    }
    EXPECT_EQ(fx.Position(e).X, c.expectedX) << (c.wall ? "wall" : "open");
    EXPECT_EQ(fx.Position(e).Y, FP::_0);
    EXPECT_EQ(fx.Model(e).SkillCurMoveLength, fx.Model(e).SkillTotalMoveLength);
    EXPECT_FALSE(fx.Model(e).IsEnemySkillCasting);
    EXPECT_EQ(fx.Count<EventEnemyAttackEnd>(), 1);
    // 0.1 s of delay and the run at 4 per second, at 60 ticks a second.
    const int runTicks = (c.expectedX / FP(4) / fx.F().DeltaTime).CeilToInt();
    EXPECT_NEAR(ticks, 6 + runTicks, 2) << (c.wall ? "wall" : "open");
  }
}

TEST(RushTest, TouchDuringTheRunStrikesAndShowsTheHit) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(14, {1, 0, 20, 4})}});
  const EntityRef e = fx.AddKind(14, FPVector2(FP(2), FP::_0));
  fx.KindOf(e).ContactAttack(fx.F(), e);
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(40));
  EXPECT_EQ(fx.Count<EventEnemyAttackEffect>(), 1);
  EXPECT_EQ(fx.Count<EventPlayEffect>(), 0);
  fx.Model(e).CurPatternIndex = FP::_2;
  fx.KindOf(e).ContactAttack(fx.F(), e);
  ASSERT_EQ(fx.Count<EventPlayEffect>(), 1);
  EXPECT_EQ(fx.Events<EventPlayEffect>()[0].ClipName, 8);
}

}  // namespace
}  // namespace bc::sim::kinds_test
