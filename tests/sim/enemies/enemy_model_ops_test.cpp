/*
 * Checks how damage, healing, death and range are worked out for a single enemy. The fixture
 * builds enemies by hand and sends hits through EnemyModelOps::TakeDamage, which works out the
 * final damage and lets the enemy's kind take it off the health. The effects that follow, such as
 * execution, counters and experience, are then read from the enemy and from the global state. The
 * timer and range tests call their functions directly.
 */
#include "sim/enemies/enemy_model_ops.h"

#include <gtest/gtest.h>

#include "sim/enemies/enemy_base.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"
#include "tests/sim/heroes/battle_fixture.h"

namespace bc::sim::test {
namespace {

// A kind that takes the damage off its health, as every kind does.
class SubtractingKind : public EnemyBase {
 public:
  // The damage arriving here already includes the received rate; applying it again in a kind would
  // count it twice.
  void TakeDamage(fw::Frame& f, EntityRef e, FP damage) const override { f.Get<EnemyModel>(e).CurHealth -= damage; }
};

class EnemyFixture : public BattleFixture {
 public:
  // The asset's name has to match the id that Spawn gives its enemies, because a hit needs the
  // kind to take the damage off.
  EnemyFixture() {
    BattleRules::Install(std::make_shared<OneEnemyKindRules>());
    Assets().Add("Resources/AssetObject/Enemy/E_000001", std::make_unique<SubtractingKind>());
  }

  // The total maximum is MaxHealth times MaxHealthRate, so a rate of 1 makes it equal to the
  // health passed in.
  EntityRef Spawn(FP health, data::EEnemyClass cls = data::EEnemyClass::Normal) {
    const EntityRef e = F().Create();
    F().Add<fw::Transform2D>(e);
    auto& m = F().Add<EnemyModel>(e);
    m.Id = 1;
    m.MEntityRef = e;
    m.MEnemyState = EEnemyState::Move;
    m.MEnemyClass = static_cast<std::uint8_t>(cls);
    m.MaxHealth = health;
    m.MaxHealthRate = FP::_1;
    m.CurHealth = health;
    m.Exp = FP(3);
    return e;
  }
  EnemyModel& M(EntityRef e) { return F().Get<EnemyModel>(e); }
  // Every hit comes from slot 0 and its hero, so the execution rate and the counters involved are
  // those of player 0.
  void Hit(EntityRef e, FP damage, bool critical = false) {
    DamageInfo info;
    info.DamageValue = damage;
    info.IsCritical = critical;
    EnemyModelOps::TakeDamage(F(), e, info, PlayerRef::FromSlot(0), G().Characters[0]);
  }
};

TEST(EnemyDamageTest, ReceivedRateExecutionAndBosses) {
  struct Case {
    const char* name;
    data::EEnemyClass cls;
    FP receivedRate;
    FP executionRate;
    FP damage;
    FP expectedHealth;
    bool dead;
  };
  // A rate of 0.5 turns 10 damage into 15 and leaves 85. In the execution rows 91 damage leaves 9
  // of 100, a share of 0.09 and so under the rate of 0.1, and the rest is taken as well unless the
  // enemy is a boss.
  const Case cases[] = {
      {"received rate adds", data::EEnemyClass::Normal, Fp(0.5), FP::_0, FP(10), FP(85), false},
      {"a negative rate adds nothing", data::EEnemyClass::Normal, Fp(-0.5), FP::_0, FP(10), FP(90), false},
      {"execution of a normal enemy", data::EEnemyClass::Normal, FP::_0, Fp(0.1), FP(91), FP::_0, true},
      {"an elite is executed too", data::EEnemyClass::Elite, FP::_0, Fp(0.1), FP(91), FP::_0, true},
      {"a boss is never executed", data::EEnemyClass::Boss, FP::_0, Fp(0.1), FP(91), FP(9), false},
  };
  for (const auto& c : cases) {
    // A new battle for each case keeps the rates and counters of one from reaching the next.
    EnemyFixture fx;
    fx.Stats(0).ExecutionRate = c.executionRate;
    const EntityRef e = fx.Spawn(FP(100), c.cls);
    fx.M(e).DamageRecievedRate = c.receivedRate;
    fx.Hit(e, c.damage);
    EXPECT_EQ(fx.M(e).CurHealth, c.expectedHealth) << c.name;
    EXPECT_EQ(fx.M(e).MEnemyState == EEnemyState::Death, c.dead) << c.name;
    EXPECT_EQ(fx.M(e).BeforeCurHealth, FP(100)) << c.name;
  }
}

TEST(EnemyDamageTest, ExecutionIsSkippedWithoutAPositiveMaximum) {
  EnemyFixture fx;
  // A rate of 5 is above any share of health, so only the missing maximum can keep this enemy
  // alive.
  fx.Stats(0).ExecutionRate = FP(5);
  const EntityRef e = fx.Spawn(FP(100));
  fx.M(e).MaxHealthRate = FP::_0;  // total maximum 0: no share to compare with
  fx.Hit(e, FP(10));
  EXPECT_EQ(fx.M(e).CurHealth, FP(90));
  EXPECT_EQ(fx.M(e).MEnemyState, EEnemyState::Move);
}

TEST(EnemyDamageTest, KillPaysCountersAndExperience) {
  EnemyFixture fx;
  const EntityRef e = fx.Spawn(FP(10));
  fx.Hit(e, FP(10), true);
  EXPECT_EQ(fx.M(e).MEnemyState, EEnemyState::Death);
  EXPECT_EQ(fx.G().PlayerQuestStats[0].NormalKillCount, FP::_1);
  EXPECT_EQ(fx.G().PlayerQuestStats[0].CriticalDamageAmount, FP(10));
  EXPECT_EQ(fx.G().PlayData[0].DamageAmount, FP(10));
  EXPECT_EQ(fx.G().CurExp, FP(3));
  EXPECT_EQ(fx.Events<EventEnemyTakeDamage>().size(), 1u);
  // A deadly hit raises the damage event but not the hit event.
  EXPECT_TRUE(fx.Events<EventEnemyHit>().empty());

  // Dead enemies take nothing more.
  fx.Hit(e, FP(10));
  EXPECT_EQ(fx.Events<EventEnemyTakeDamage>().size(), 1u);

  // An enemy already at 0 is only marked dead: no events, counters or pay.
  const EntityRef drained = fx.Spawn(FP(10));
  fx.M(drained).CurHealth = FP::_0;
  fx.Hit(drained, FP(1));
  EXPECT_EQ(fx.M(drained).MEnemyState, EEnemyState::Death);
  EXPECT_EQ(fx.G().PlayerQuestStats[0].NormalKillCount, FP::_1);
  EXPECT_EQ(fx.G().CurExp, FP(3));

  // A boss stage and the tutorial pay no experience.
  fx.G().IsBossStage = true;
  // This enemy also carries 3 experience, so an unchanged total shows that the pay was withheld.
  const EntityRef other = fx.Spawn(FP(1));
  fx.Hit(other, FP(1));
  EXPECT_EQ(fx.G().CurExp, FP(3));
}

// Raising the maximum also heals by the amount gained. Here 0.003 of 100 is 0.3, which is lifted
// to 1, so 50 becomes 51. The large heal then stops at the new maximum, slightly above 100.
TEST(EnemyDamageTest, HealsStopAtTheMaximumAndSmallHealsBecomeOne) {
  EnemyFixture fx;
  const EntityRef e = fx.Spawn(FP(100));
  fx.M(e).CurHealth = FP(50);
  EnemyModelOps::AddEnemyStat(fx.F(), e, Fp(0.003), EStat::MaxHealthRate);  // +0.3 maximum
  EXPECT_EQ(fx.M(e).CurHealth, FP(51));
  EnemyModelOps::Heal_Value(fx.F(), e, FP(500));
  EXPECT_EQ(fx.M(e).CurHealth, EnemyModelOps::GetTotalEnemyStat(fx.F(), fx.M(e), ETotalStat::MaxHealth));
  // A stat that enemies do not have reads as 0 and leaves a log line instead of failing.
  EXPECT_EQ(EnemyModelOps::GetTotalEnemyStat(fx.F(), fx.M(e), ETotalStat::CriticalRate), FP::_0);
  EXPECT_EQ(fx.Logs().back(), "CriticalRateNo Key");
}

TEST(EnemyDeathTimerTest, RemovalWaitsUntilTheDeathAnimationIsOver) {
  EnemyFixture fx;
  const EntityRef e = fx.Spawn(FP(10));
  fx.M(e).DestroyAnimTime = FP::FromRaw(3 * 100);
  fx.F().DeltaTime = FP::FromRaw(100);
  // Starts at 1 because the call that ends the loop is not counted inside it. The elapsed time
  // passes 100, 200 and 300 raw units and exceeds 300 only on the fourth call.
  int ticks = 1;
  while (!EnemyModelOps::CheckEnemyDeath(fx.F(), fx.M(e))) ++ticks;
  EXPECT_EQ(ticks, 4);  // equal after three is not yet over
  EXPECT_EQ(fx.M(e).ElapsedTime, FP::_0);
}

// A model without a range never holds its position, even at distance 0. With a range of 3 the
// limit itself still counts as inside.
TEST(EnemyRangeTest, HoldsPositionOnlyWithARange) {
  EnemyModel m;
  EXPECT_FALSE(EnemyModelOps::CheckCharacterInAttackRange(m, FPVector2::Zero(), FPVector2::Zero()));
  m.AttackRange = FP(3);
  EXPECT_TRUE(EnemyModelOps::CheckCharacterInAttackRange(m, FPVector2::Zero(), FPVector2(FP(3), FP::_0)));
  EXPECT_FALSE(EnemyModelOps::CheckCharacterInAttackRange(m, FPVector2::Zero(), FPVector2(FP(4), FP::_0)));
}

}  // namespace
}  // namespace bc::sim::test
