#include <gtest/gtest.h>

#include "data/tables/battle_enums.h"
#include "sim/statuses/status_data.h"
#include "tests/sim/enemies/kinds/kinds_fixture.h"

namespace bc::sim::kinds_test {
namespace {

// Runs `turns` start-turn inits and answers the turn on which the skill
// first became charged (pattern 1), or 0 when it never did.
int FirstChargedTurn(KindFixture& fx, EntityRef e, int turns) {
  for (int turn = 1; turn <= turns; ++turn) {
    fx.KindOf(e).UpdateEnemyStartTurnSectionInit(fx.F(), e);
    if (fx.Model(e).CurPatternIndex == FP::_1) return turn;
  }
  return 0;
}

TEST(ChargeTest, WholePeriodsFireOnTheirTurnAndFractionalPeriodsNever) {
  struct Case {
    int kind;
    float period;
    int expected;  // first charged turn, 0 for never
    bool casts;
  };
  const Case cases[] = {
      {2, 3, 3, true}, {2, 2.5f, 0, false},   // ranged charge
      {10, 3, 3, true}, {10, 2.5f, 0, false}, {12, 1.5f, 0, false}, {14, 2, 2, true},  // charge
      {15, 4, 4, false}, {15, 3.5f, 0, false},  // cycle count
  };
  for (const auto& c : cases) {
    KindFixture fx;
    fx.Use({.Value = {ValueRow(c.kind, {c.period})}});
    const EntityRef e = fx.AddKind(c.kind, FPVector2(FP::_1, FP::_0));
    fx.Model(e).AttackRange = FP(5);
    EXPECT_EQ(FirstChargedTurn(fx, e, 40), c.expected) << "kind " << c.kind << " period " << c.period;
    EXPECT_EQ(static_cast<bool>(fx.Model(e).IsEnemySkillCasting), c.casts) << "kind " << c.kind << " period " << c.period;
  }
}

TEST(ChargeTest, RangedChargeSkipsDeadStunnedAndFarTurns) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(2, {1})}});
  const EntityRef e = fx.AddKind(2, FPVector2(FP(9), FP::_0));
  fx.Model(e).AttackRange = FP(5);
  EXPECT_EQ(FirstChargedTurn(fx, e, 3), 0);  // too far
  fx.F().Get<fw::Transform2D>(e).Position = FPVector2(FP(3), FP::_0);
  fx.Model(e).MEnemyState = EEnemyState::Death;
  EXPECT_EQ(FirstChargedTurn(fx, e, 3), 0);
  fx.Model(e).MEnemyState = EEnemyState::Move;
  fx.Model(e).AttackRange = FP::_0;  // no range: never within it
  EXPECT_EQ(FirstChargedTurn(fx, e, 3), 0);
  fx.Model(e).AttackRange = FP(5);
  StatusData stun;
  stun.Idx = static_cast<std::int32_t>(data::EStatusType::Stun);
  stun.TargetEntity = e;
  fx.F().ResolveList(fx.Model(e).StatusDataList).Add(stun);
  EXPECT_EQ(FirstChargedTurn(fx, e, 3), 0);
  fx.F().ResolveList(fx.Model(e).StatusDataList).Clear();
  EXPECT_EQ(FirstChargedTurn(fx, e, 3), 1);
}

TEST(RadialVolleyTest, FractionalPeriodNeverFires) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(6, {1.5f, 4, 1, 5})}, .Projectile = {ProjectileRow(5, 1)}});
  const EntityRef e = fx.AddKind(6, FPVector2::Zero());
  for (int turn = 0; turn < 10; ++turn) fx.StartTurn(e);
  EXPECT_TRUE(fx.Shots().empty());
  EXPECT_EQ(fx.Model(e).Tmp_ConditionValue, FP(10));
}

// The shot-every-turn kind and the chain's head and segments have nothing
// to do in the enemy sections; their hooks are done at once, so a living
// one never holds a section.
TEST(SkillWalkTest, KindsWithoutTurnSkillsAreDoneAtOnce) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(3, {0, 0}), ValueRow(7, {5, 0, 0, 0}), ValueRow(8, {}), ValueRow(9, {})}});
  for (const int kind : {1, 3, 5, 7, 8, 9}) {
    const EntityRef e = fx.AddKind(kind, FPVector2(FP(4), FP::_0));
    EXPECT_TRUE(fx.KindOf(e).Skill_EnemyStartTurn(fx.F(), e)) << KindName(kind);
    EXPECT_TRUE(fx.KindOf(e).Skill_EnemyBattle(fx.F(), e)) << KindName(kind);
  }
}

}  // namespace
}  // namespace bc::sim::kinds_test
