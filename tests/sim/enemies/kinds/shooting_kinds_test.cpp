#include <gtest/gtest.h>

#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/events.h"
#include "tests/sim/enemies/kinds/kinds_fixture.h"

namespace bc::sim::kinds_test {
namespace {

constexpr int kRow = 5;

TEST(RadialVolleyTest, FourShotsFlyOutAtTheFourDiagonals) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(6, {2, 4, 1.5f, kRow})}, .Projectile = {ProjectileRow(kRow, 2)}});
  const FPVector2 centre(FP(3), FP(-2));
  const EntityRef e = fx.AddKind(6, centre);
  fx.Model(e).AttackRate = FP(2);  // total attack 20

  EXPECT_EQ(fx.StartTurn(e), 0);  // the first count does not meet ValueA
  EXPECT_TRUE(fx.Shots().empty());
  EXPECT_EQ(fx.StartTurn(e), 0);
  ASSERT_EQ(fx.Shots().size(), 4u);
  EXPECT_EQ(fx.Model(e).Tmp_ConditionValue, FP::_0);

  // Degrees become radians with the coarse factor raw 1144, so the angles
  // drift by under a tenth of a degree.
  const int expected[4] = {45, 135, -135, -45};
  for (int k = 0; k < 4; ++k) {
    const auto& shot = fx.Shots()[static_cast<std::size_t>(k)];
    const FPVector2 out = shot.Departure - centre;
    const FP degrees = fw::FPMath::Atan2(out.Y, out.X) * FP::Rad2Deg;
    EXPECT_NEAR(degrees.Raw(), FP(expected[k]).Raw(), Fp(0.1).Raw()) << "shot " << k;
    EXPECT_NEAR(out.Magnitude().Raw(), Fp(1.5).Raw(), 16) << "shot " << k;
    EXPECT_EQ(shot.Destination, centre + FP::_2 * out) << "shot " << k;
    EXPECT_EQ(shot.RowId, kRow);
    EXPECT_TRUE(shot.Target.IsNone());
    EXPECT_FALSE(shot.IsSpawnEffect);
    EXPECT_EQ(shot.Damage, FP(40));  // total attack x row damage
  }
  EXPECT_EQ(fx.Count<EventEnemyAttack>(), 1);
  EXPECT_EQ(fx.Count<EventEnemySkillRangeOn>(), 1);
  EXPECT_EQ(fx.Count<EventEnemyAttackEnd>(), 1);
}

TEST(RadialVolleyTest, CannotBePushedOrPulled) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(6, {1, 4})}});
  const EntityRef e = fx.AddKind(6, FPVector2::Zero());
  fx.F().Add<fw::PhysicsBody2D>(e);
  fx.KindOf(e).KnockBack(fx.F(), e, FP(5), FPVector2(FP(-1), FP::_0));
  fx.KindOf(e).Grab(fx.F(), e, FP(5), FPVector2(FP(-1), FP::_0));
  EXPECT_EQ(fx.F().Get<fw::PhysicsBody2D>(e).Velocity, FPVector2::Zero());
}

TEST(AimedShotTest, CountsOnlyTurnsBegunInRangeThenFiresAtTheTarget) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(2, {2, kRow, 1.5f})}, .Projectile = {ProjectileRow(kRow, 2)}});
  const EntityRef e = fx.AddKind(2, FPVector2(FP(20), FP::_0));  // hero 0 stands at the origin
  fx.Model(e).AttackRange = FP(8);

  fx.StartTurn(e);  // out of range: not counted
  EXPECT_EQ(fx.Model(e).Tmp_ConditionValue, FP::_0);
  fx.F().Get<fw::Transform2D>(e).Position = FPVector2(FP(6), FP::_0);
  fx.StartTurn(e);
  EXPECT_TRUE(fx.Shots().empty());
  fx.StartTurn(e);  // the second turn in range charges and fires at once
  ASSERT_EQ(fx.Shots().size(), 1u);
  const auto& shot = fx.Shots()[0];
  EXPECT_EQ(shot.Target, fx.HeroEntity(0));
  EXPECT_EQ(shot.Destination, fx.Position(fx.HeroEntity(0)));
  EXPECT_EQ(shot.Damage, FP(30));  // (10 x 2) x 1.5
  ASSERT_EQ(fx.Count<EventEnemyProjectilePathOn>(), 1);
  EXPECT_EQ(fx.Events<EventEnemyProjectilePathOn>()[0].TargetVec, FPVector2(FP(-1), FP::_0));
  EXPECT_EQ(fx.Model(e).CurPatternIndex, FP::_0);
  EXPECT_TRUE(fx.Model(e).IsEnemySkillCasting);  // holds through the flight
  fx.KindOf(e).UpdateEnemyBattleSectionInit(fx.F(), e);
  EXPECT_FALSE(fx.Model(e).IsEnemySkillCasting);
}

TEST(ShotKindsTest, EveryTurnShotAndDeathShotAimAtTheCurrentHero) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(3, {0, kRow, 2}), ValueRow(4, {kRow})}, .Projectile = {ProjectileRow(kRow, 1.5f)}});
  fx.G().PlayerTurn = 1;
  const EntityRef every = fx.AddKind(3, FPVector2(FP(4), FP(4)));
  fx.Model(every).EnemyShotPos = FPVector2(FP::_0, FP::_1);
  fx.StartTurn(every);
  fx.StartTurn(every);
  ASSERT_EQ(fx.Shots().size(), 2u);
  EXPECT_EQ(fx.Shots()[0].Target, fx.HeroEntity(1));
  EXPECT_EQ(fx.Shots()[0].Departure, FPVector2(FP(4), FP(5)));
  EXPECT_EQ(fx.Shots()[0].Damage, FP(30));  // (10 x 1.5) x 2

  const EntityRef dying = fx.AddKind(4, FPVector2(FP(4), FP(4)));
  DamageInfo hit;
  hit.DamageValue = FP(5000);
  EnemyModelOps::TakeDamage(fx.F(), dying, hit, PlayerRef::FromSlot(1), fx.HeroEntity(1));
  ASSERT_EQ(fx.Shots().size(), 3u);
  EXPECT_EQ(fx.Shots()[2].Target, fx.HeroEntity(1));
  EXPECT_EQ(fx.Shots()[2].Damage, FP(15));  // 10 x 1.5, no multiplier

  // A shot of a row the table lacks is not fired.
  fx.Use({.Value = {ValueRow(3, {0, 99, 2})}});
  fx.StartTurn(every);
  EXPECT_EQ(fx.Shots().size(), 3u);
}

// The start-turn walk calls a done enemy again after every enemy that held
// it; the every-turn shot and the volley count still act once a section.
TEST(ShotKindsTest, ReWalksOfTheStartTurnSectionActOncePerSection) {
  KindFixture fx;
  fx.Use({.Value = {ValueRow(3, {0, kRow, 1}), ValueRow(6, {2, 4, 1, kRow})}, .Projectile = {ProjectileRow(kRow, 1)}});
  const EntityRef every = fx.AddKind(3, FPVector2(FP(4), FP(4)));
  const EntityRef volley = fx.AddKind(6, FPVector2(FP(-4), FP(4)));
  for (int section = 1; section <= 2; ++section) {
    for (const EntityRef e : {every, volley}) fx.KindOf(e).UpdateEnemyStartTurnSectionInit(fx.F(), e);
    for (int walk = 0; walk < 3; ++walk) {
      for (const EntityRef e : {every, volley}) EXPECT_TRUE(fx.KindOf(e).Skill_EnemyStartTurn(fx.F(), e));
    }
    EXPECT_EQ(fx.Model(volley).Tmp_ConditionValue, section == 1 ? FP::_1 : FP::_0) << "section " << section;
  }
  EXPECT_EQ(fx.Shots().size(), 2u + 4u);  // a shot each section, the volley of four in the second
}

TEST(ShotKindsTest, ShotsBecomeEnemyProjectilesWithTheKindsDamage) {
  KindFixture fx;
  fx.UseProjectileFamily();
  fx.G().SpawnProjectileList = fx.F().AllocateList<EntityRef>();  // made at the game start
  fx.Use({.Value = {ValueRow(3, {0, kRow, 2})}, .Projectile = {ProjectileRow(kRow, 1.5f)}});
  const core::Json prototype = {{"type", "EntityPrototype"},
                                {"components", {{"Transform2D", core::Json::object()}, {"ProjectileComp", core::Json::object()}}}};
  fx.Assets().AddFromJson("Resources/EntityPrefab/Projectile/PT_000005EntityPrototype", prototype);
  const EntityRef e = fx.AddKind(3, FPVector2(FP(4), FP(4)));
  fx.StartTurn(e);
  const auto list = fx.F().ResolveList(fx.G().SpawnProjectileList).ToVector();
  ASSERT_EQ(list.size(), 1u);
  const auto& info = fx.F().Get<ProjectileComp>(list[0]).MProjectileInfo;
  EXPECT_EQ(info.Idx, kRow);
  EXPECT_EQ(info.MShotUnitType, EUnitType::Enemy);
  EXPECT_EQ(info.Attacker, e);
  EXPECT_EQ(info.TargetRef, fx.HeroEntity(0));
  EXPECT_EQ(info.Damage, FP(30));  // (10 x 1.5) x 2, not the row's 1.5
  EXPECT_EQ(fx.Position(list[0]), FPVector2(FP(4), FP(4)));
}

}  // namespace
}  // namespace bc::sim::kinds_test
