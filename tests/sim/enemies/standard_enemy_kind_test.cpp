/*
 * Tests the plain walking enemy through the control system: its walk towards a flying hero, its
 * strike on contact, the effect of a stun and its removal after death. Time passes only as the
 * tests set DeltaTime and call the system, and collisions are handed in directly, so each step has
 * an exact result. Enemies come from one Spawn helper with 20 health, 7 attack and a speed of 2,
 * aimed at hero 0.
 */
#include "sim/enemies/standard_enemy_kind.h"

#include <gtest/gtest.h>

#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "sim/enemies/enemy_control_system.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"
#include "data/tables/battle_enums.h"
#include "sim/statuses/status_data.h"
#include "tests/sim/heroes/battle_fixture.h"

namespace bc::sim::test {
namespace {

class StandardKindFixture : public BattleFixture {
 public:
  StandardKindFixture() {
    // The rules and the E_000001 asset are in place before any enemy with Id 1 is spawned.
    BattleRules::Install(std::make_shared<OneEnemyKindRules>());
    Assets().Add("Resources/AssetObject/Enemy/E_000001", std::make_unique<E_000001>());
  }
  EntityRef Spawn(FPVector2 at) {
    const EntityRef e = F().Create();
    F().Add<fw::Transform2D>(e, fw::Transform2D::Create(at));
    F().Add<fw::PhysicsBody2D>(e);
    auto& m = F().Add<EnemyModel>(e);
    m.Id = 1;
    m.MEntityRef = e;
    m.MEnemyState = EEnemyState::Move;
    m.MaxHealth = FP(20);
    m.MaxHealthRate = FP::_1;
    m.CurHealth = FP(20);
    m.Attack = FP(7);
    m.AttackRate = FP::_1;
    m.MoveSpeed = FP(2);
    m.MoveSpeedRate = FP::_1;
    m.Target = G().Characters[0];
    return e;
  }
};

TEST(StandardEnemyTest, WalksAtTheFlyingHeroAndHoldsWithinItsRange) {
  StandardKindFixture fx;
  const EntityRef e = fx.Spawn(FPVector2(FP(10), FP::_0));
  fx.F().DeltaTime = FP::_0_50;
  fx.G().CurCurveT = FP::_1;
  EnemyControlSystem::UpdateEnemy(fx.F(), e);
  EXPECT_EQ(fx.F().Get<fw::Transform2D>(e).Position.X, FP(10));  // the hero is not flying

  fx.Hero(0).MCharacterState = ECharacterState::Move;
  EnemyControlSystem::UpdateEnemy(fx.F(), e);
  EXPECT_EQ(fx.F().Get<fw::Transform2D>(e).Position.X, FP(9));  // 2 per second for half a second
  EXPECT_TRUE(fx.F().Get<fw::PhysicsBody2D>(e).IsEnabled());

  // The hero is still flying and only the range has changed, so it is the range that now keeps the
  // enemy at 9.
  fx.F().Get<EnemyModel>(e).AttackRange = FP(9);
  EnemyControlSystem::UpdateEnemy(fx.F(), e);
  EXPECT_EQ(fx.F().Get<fw::Transform2D>(e).Position.X, FP(9));
}

TEST(StandardEnemyTest, FirstTouchStrikesWithTheTotalAttack) {
  StandardKindFixture fx;
  const EntityRef e = fx.Spawn(FPVector2::Zero());
  fx.F().Get<EnemyModel>(e).AttackRate = Fp(1.5);
  EnemyControlSystem system;
  system.OnCollisionEnter2D(fx.F(), fw::CollisionInfo2D{e, fx.G().Characters[0], FPVector2::Zero()});
  EXPECT_TRUE(fx.F().Get<EnemyModel>(e).IsContacting);
  // 7 attack at a rate of 1.5 makes 10.5, taken from 100 health.
  EXPECT_EQ(fx.Stats(0).CurHealth, Fp(89.5));

  // A hero waiting for its turn is not struck.
  fx.Hero(1).IsWaitingTurn = true;
  system.OnCollisionEnter2D(fx.F(), fw::CollisionInfo2D{e, fx.G().Characters[1], FPVector2::Zero()});
  EXPECT_EQ(fx.Stats(1).CurHealth, FP(100));
}

TEST(StandardEnemyTest, AStunnedEnemyHoldsStillYetStrikesOnContact) {
  StandardKindFixture fx;
  const EntityRef e = fx.Spawn(FPVector2(FP(10), FP::_0));
  auto& m = fx.F().Get<EnemyModel>(e);
  // Spawn leaves the status list unset, so it has to be allocated before a stun can be added to
  // it.
  m.StatusDataList = fx.F().AllocateList<StatusData>(8);
  fx.F().ResolveList(m.StatusDataList).Add(StatusData{.Idx = static_cast<std::int32_t>(data::EStatusType::Stun), .TargetEntity = e});
  fx.F().DeltaTime = FP::_0_50;
  fx.G().CurCurveT = FP::_1;
  fx.Hero(0).MCharacterState = ECharacterState::Move;
  EnemyControlSystem::UpdateEnemy(fx.F(), e);
  // Time step and flying hero are the same as in the walking test, where the enemy went from 10 to
  // 9; here the stun holds it at 10.
  EXPECT_EQ(fx.F().Get<fw::Transform2D>(e).Position.X, FP(10));

  EnemyControlSystem system;
  system.OnCollisionEnter2D(fx.F(), fw::CollisionInfo2D{e, fx.G().Characters[0], FPVector2::Zero()});
  // The stun does not weaken the strike: 100 less the full 7.
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(93));
}

TEST(StandardEnemyTest, DeadEnemyIsRemovedAfterItsDeathAnimation) {
  StandardKindFixture fx;
  const EntityRef e = fx.Spawn(FPVector2::Zero());
  fx.F().Get<EnemyModel>(e).DestroyAnimTime = FP::_1;
  DamageInfo info;
  // More than the 20 health, so a single hit kills; the entity itself stays while its death
  // animation runs.
  info.DamageValue = FP(50);
  EnemyModelOps::TakeDamage(fx.F(), e, info, PlayerRef::FromSlot(0), fx.G().Characters[0]);
  ASSERT_EQ(fx.F().Get<EnemyModel>(e).MEnemyState, EEnemyState::Death);
  fx.F().DeltaTime = FP::_0_50;
  EnemyControlSystem system;
  // Two steps of 0.5 add up to exactly 1, since halves are exact in fixed point, and removal needs
  // the time to be greater than DestroyAnimTime. The third step reaches 1.5 and removes the enemy.
  system.Update(fx.F());
  system.Update(fx.F());
  EXPECT_TRUE(fx.F().Exists(e));  // exactly 1 second is not past it
  system.Update(fx.F());
  EXPECT_FALSE(fx.F().Exists(e));
}

}  // namespace
}  // namespace bc::sim::test
