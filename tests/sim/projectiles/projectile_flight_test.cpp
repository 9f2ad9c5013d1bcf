/*
 * Follows projectiles from the filled-in info through spawning and flight to their end when
 * nothing is struck. The tests place a shot, set the turn section or the travel curve on the
 * globals, step the fixture and compare position, rotation and direction. They separate shots that
 * fly at once from those that wait for a section hook, those that move only in move sections, and
 * those that never leave their place. How a shot ends is read from EventProjectileHit: an expired
 * straight shot raises it, a homing shot that fades does not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/assembly/battle_setup.h"
#include "sim/skills/event_system_container.h"
#include "tests/sim/projectiles/projectile_fixture.h"

namespace bc::sim::projectile_test {
namespace {

// One radian is raw 65536.
double Radians(FP v) { return static_cast<double>(v.Raw()) / 65536.0; }

TEST(ProjectileFacing, TurnsTheReversedDirectionLessAQuarterTurn) {
  struct Case {
    double x, y, degrees;
  };
  // The angle is that of (-x, -y) less 90 degrees, and it is not wrapped. For (0.6, 0.8) the
  // reversed direction lies at -126.87, which gives -216.87 and not the equivalent 143.13; a
  // wrapped result would fail here.
  const Case cases[] = {{1, 0, 90}, {-1, 0, -90}, {0, -1, 0}, {0, 1, -180}, {0.6, 0.8, -216.8699}, {-0.6, 0.8, -143.1301}};
  for (const auto& c : cases) {
    const double expected = c.degrees * 3.14159265358979 / 180.0;
    EXPECT_NEAR(Radians(ProjectileFacing(FPVector2(Fp(c.x), Fp(c.y)))), expected, 0.002) << c.x << "," << c.y;
  }
}

TEST(ProjectileSpawn, FillsTheInfoFromTheRowAndPlacesTheProjectile) {
  ProjectileFixture t;
  auto row = Row(4, EProjectileType::Straight, 1.25f, 8, 3, 0.3f);
  row.IsPenerate = true;
  row.IsWallReflect = true;
  const EntityRef shooter = t.Hero(0);
  const ProjectileInfo info = ProjectileFrame::GetProjectileInfo(t.F(), row, EUnitType::Character, shooter, FPVector2(FP(1), FP(2)),
                                                                 FPVector2(FP(4), FP(6)), EntityRef::None(), true);
  EXPECT_EQ(info.Idx, 4);
  EXPECT_EQ(info.Attacker, shooter);
  EXPECT_TRUE(info.IsPenerate);
  EXPECT_TRUE(info.IsWallReflect);
  EXPECT_FALSE(info.IsCritical);
  EXPECT_EQ(info.Damage, Fp(1.25));
  EXPECT_EQ(info.MoveSpeed, FP(8));
  EXPECT_EQ(info.AttackCoolTime, Fp(0.3));
  // From (1, 2) to (4, 6) the offset is (3, 4), so the stored direction is the unit vector (0.6,
  // 0.8).
  EXPECT_EQ(info.TargetVec, FPVector2(FP(3), FP(4)).Normalized());
  // The splash area does not come from the row; whoever fires a splash shot sets it on the info.
  EXPECT_EQ(info.SplashArea, FP::_0);

  const EntityRef p = t.Spawn(info);
  EXPECT_EQ(t.At(p).Position, FPVector2(FP(1), FP(2)));
  EXPECT_EQ(t.At(p).Rotation, ProjectileFacing(info.TargetVec));
  EXPECT_EQ(t.Comp(p).MProjectileInfo.Idx, 4);
  // No tick has run: the event was raised by the spawn call itself, because the last argument
  // asked for the effect.
  ASSERT_EQ(t.Raised<EventProjectileSpawnEffect>().size(), 1u);
  EXPECT_EQ(t.Raised<EventProjectileSpawnEffect>()[0].ProjectileSpawnPos, FPVector2(FP(1), FP(2)));
  // A hero's shot is not on the enemies' list.
  EXPECT_EQ(t.F().ResolveList(t.G().SpawnProjectileList).Count(), 0);
}

TEST(ProjectileSpawn, EnemyShotsJoinTheListAndOnlyStraightShotsTurn) {
  ProjectileFixture t;
  const EntityRef straight =
      t.Shoot(Row(1, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), FPVector2(FP::_0, FP(5)), FPVector2(FP(1), FP(5)));
  const EntityRef level = t.Shoot(Row(5, EProjectileType::Straight_NonRotate), EUnitType::Enemy, EntityRef::None(),
                                  FPVector2(FP::_0, FP(5)), FPVector2(FP(1), FP(5)));
  EXPECT_EQ(t.At(straight).Rotation, ProjectileFacing(FPVector2(FP::_1, FP::_0)));
  // The direction is the same as for the first shot, so the type alone decides whether the
  // rotation is replaced.
  EXPECT_EQ(t.At(level).Rotation, FP::FromRaw(12345));  // the template's
  const auto list = t.F().ResolveList(t.G().SpawnProjectileList).ToVector();
  // Entered in the order they were fired.
  EXPECT_EQ(list, (std::vector<EntityRef>{straight, level}));
  EXPECT_TRUE(t.Raised<EventProjectileSpawnEffect>().empty());
}

TEST(ProjectileFlight, StraightEnemyShotBouncesOffASideWall) {
  ProjectileFixture t;
  t.AddWall(FP(5));
  auto row = Row(4, EProjectileType::Straight, 10, 6, 30);
  row.IsWallReflect = true;
  ProjectileInfo info =
      ProjectileFrame::GetProjectileInfo(t.F(), row, EUnitType::Enemy, EntityRef::None(), FPVector2::Zero(), FPVector2(FP(3), FP(4)), {}, false);
  // Overwrites the normalised direction with known raw values, so that the mirrored vector below
  // can be compared exactly, without a tolerance for rounding.
  info.TargetVec = FPVector2(Fp(0.6), Fp(0.8));
  const EntityRef p = t.Spawn(info);
  ASSERT_TRUE(t.StepUntil([&] { return t.Comp(p).MProjectileInfo.TargetVec.X < FP::_0; }));
  // A side wall flips X alone; the upward part of the direction stays as it was.
  EXPECT_EQ(t.Comp(p).MProjectileInfo.TargetVec, FPVector2(Fp(-0.6), Fp(0.8)));
  EXPECT_EQ(t.At(p).Rotation, ProjectileFacing(FPVector2(Fp(-0.6), Fp(0.8))));
  // It flies on, up and to the left, and the wall does not end it.
  const FPVector2 before = t.At(p).Position;
  t.Step(10);
  EXPECT_LT(t.At(p).Position.X, before.X);
  EXPECT_GT(t.At(p).Position.Y, before.Y);
  EXPECT_TRUE(t.Raised<EventProjectileHit>().empty());
}

TEST(ProjectileFlight, ShotWithoutReflectionPassesTheWall) {
  ProjectileFixture t;
  t.AddWall(FP(5));
  const EntityRef p =
      t.Shoot(Row(4, EProjectileType::Straight, 10, 6, 30), EUnitType::Enemy, EntityRef::None(), FPVector2(FP::_0, FP::_0), FPVector2(FP(1), FP::_0));
  // The wall is centred at x = 5, so beyond 7 the shot has left it behind.
  ASSERT_TRUE(t.StepUntil([&] { return t.At(p).Position.X > FP(7); }));
  EXPECT_EQ(t.Comp(p).MProjectileInfo.TargetVec, FPVector2(FP::_1, FP::_0));
}

TEST(ProjectileFlight, StraightStepAndExpiryCountMoveTime) {
  ProjectileFixture t;
  // 60 units per second for one second of life: 1 unit per tick.
  const EntityRef p = t.Shoot(Row(4, EProjectileType::Straight, 10, 60, 1), EUnitType::Enemy, EntityRef::None(), FPVector2(FP::_0, FP(20)),
                              FPVector2(FP(1), FP(20)));
  t.Step();
  EXPECT_NEAR(static_cast<double>(t.At(p).Position.X.Raw()) / 65536.0, 1.0, 0.001);
  // Without the hero's travel curve nothing moves or ages.
  t.G().CurCurveT = FP::_0;
  t.Step(5);
  EXPECT_NEAR(static_cast<double>(t.At(p).Position.X.Raw()) / 65536.0, 1.0, 0.001);
  t.G().CurCurveT = FP::_1;
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }));
  const auto hits = t.Raised<EventProjectileHit>();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].TargetProjectile, 4);
  // The end comes after 61 ticks of movement at one unit each. The five frozen ticks add nothing;
  // had they aged the shot, it would have ended near 56.
  EXPECT_NEAR(static_cast<double>(hits[0].CurPos.X.Raw()) / 65536.0, 61.0, 0.05);
}

TEST(ProjectileFlight, MoveGatedShotWaitsForTheMoveSectionThenFliesAcrossSections) {
  ProjectileFixture t;
  // Set before the shot is fired, so that the first 30 ticks run outside the move section.
  t.G().TurnSection = EGameTurnSection::EnemyStartTurnSection;
  const EntityRef p = t.Shoot(Row(1, EProjectileType::Straight, 10, 6, 1), EUnitType::Enemy, EntityRef::None(), FPVector2(FP::_0, FP(20)),
                              FPVector2(FP(1), FP(20)));
  t.Step(30);
  EXPECT_EQ(t.At(p).Position, FPVector2(FP::_0, FP(20)));
  // The timer counts up from zero towards the row's life and does not run while the shot waits.
  EXPECT_EQ(t.Comp(p).Tmp_RemainTime, FP::_0);
  t.G().TurnSection = EGameTurnSection::MoveSection;
  // Assigning the section calls no hooks, so the start of the section is announced to the shot by
  // hand.
  ProjectileHooks::UpdateMoveSectionInit(t.F(), p);
  EXPECT_TRUE(t.Comp(p).IsMoveState);
  t.Step(20);
  // The raised flag, not the section, now keeps the shot flying; a homing shot would stop here.
  t.G().TurnSection = EGameTurnSection::BattleSection;
  const FPVector2 mid = t.At(p).Position;
  EXPECT_GT(mid.X, FP::_0);
  t.Step(20);
  EXPECT_GT(t.At(p).Position.X, mid.X);
  // Its life of 1 s is 60 ticks and 40 of them are used up, so the end falls well inside this
  // limit.
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }, 40));
  EXPECT_EQ(t.Raised<EventProjectileHit>().size(), 1u);
}

TEST(ProjectileFlight, SectionHooksReachOnlyTheMoveGatedKinds) {
  ProjectileFixture t;
  const EntityRef gated = t.Shoot(Row(8, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), FPVector2(FP::_0, FP(20)),
                                  FPVector2(FP(1), FP(20)));
  const EntityRef lying = t.Shoot(Row(6, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), FPVector2(FP(3), FP(20)),
                                  FPVector2(FP(4), FP(20)));
  // Both section hooks raise the move flag; this test uses the time-out one.
  ProjectileHooks::UpdateTimeOutSectionInit(t.F(), gated);
  ProjectileHooks::UpdateTimeOutSectionInit(t.F(), lying);
  ProjectileHooks::UpdateMoveSectionInit(t.F(), t.Hero(0));  // not a projectile: passed over
  EXPECT_TRUE(t.Comp(gated).IsMoveState);
  EXPECT_FALSE(t.Comp(lying).IsMoveState);
  const auto effects = t.Raised<EventPlayEffect>();
  // Two projectiles were given the hook, but the lying kind plays no effect.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].ClipName, 2);
  // The lying kind stays where it was made, turn after turn.
  t.Step(300);
  // 300 ticks are 5 s, past the 3 s life that Row gives by default, so this also shows that the
  // lying kind does not expire.
  EXPECT_EQ(t.At(lying).Position, FPVector2(FP(3), FP(20)));
}

TEST(ProjectileFlight, TheHubStartsTheEnemyShotsOfTheListAtEachSectionStart) {
  for (const bool timeOut : {false, true}) {
    ProjectileFixture t;
    // The order matters: the setup installs rules of its own, and the fixture's have to go back in
    // afterwards so that ids still lead to the test's assets.
    BattleSetup::InstallRules();
    BattleRules::Install(t.rules);
    const EntityRef enemyShot = t.Shoot(Row(1, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), FPVector2(FP::_0, FP(20)),
                                        FPVector2(FP(1), FP(20)));
    const EntityRef heroShot = t.Shoot(Row(1, EProjectileType::Straight), EUnitType::Character, t.Hero(0), FPVector2(FP::_0, FP(10)),
                                       FPVector2(FP(1), FP(10)));
    if (timeOut) {
      EventSystemContainer::UpdateAll_TimeOutSectionInit(t.F(), PlayerRef::FromSlot(0));
    } else {
      EventSystemContainer::UpdateAll_MoveSectionInit(t.F(), PlayerRef::FromSlot(0));
    }
    // The hub finds shots through SpawnProjectileList, which the enemy's shot joined when it was
    // spawned.
    EXPECT_TRUE(t.Comp(enemyShot).IsMoveState) << timeOut;
    EXPECT_FALSE(t.Comp(heroShot).IsMoveState) << timeOut;  // heroes' shots are not on the list
  }
}

TEST(ProjectileFlight, HomingShotFollowsItsTargetDuringMoveSectionsAndFadesWithoutAHit) {
  ProjectileFixture t;
  const EntityRef hero = t.Hero(1);
  // Puts the target 28 units away on the diagonal. In its 1 s of life the shot covers about 6, so
  // it fades long before it could strike.
  t.At(hero).Position = FPVector2(FP(20), FP(20));
  const EntityRef p =
      t.Shoot(Row(2, EProjectileType::Homming, 10, 6, 1), EUnitType::Enemy, EntityRef::None(), FPVector2::Zero(), FPVector2(FP(1), FP::_0), hero);
  t.G().TurnSection = EGameTurnSection::BattleSection;
  t.Step(10);
  // Homing shots have no move flag to wait for; they stand still whenever the section is not the
  // move section.
  EXPECT_EQ(t.At(p).Position, FPVector2::Zero());
  t.G().TurnSection = EGameTurnSection::MoveSection;
  t.Step();
  const FPVector2 first = t.At(p).Position;
  EXPECT_GT(first.X, FP::_0);
  EXPECT_EQ(first.X, first.Y);  // straight at the target on the diagonal
  // The rotation is worked out from the position after the step, so the expected direction starts
  // at the new place and not at the origin.
  EXPECT_EQ(t.At(p).Rotation, ProjectileFacing((FPVector2(FP(20), FP(20)) - first).Normalized()));
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }, 120));
  EXPECT_TRUE(t.Raised<EventProjectileHit>().empty());
}

TEST(ProjectileFlight, HomingShotWithoutATargetLogsAndEndsWithoutAHit) {
  // Covers a reference that was never set and one whose entity is gone by the time the shot first
  // moves; both have to end the same way.
  for (const bool destroyed : {false, true}) {
    ProjectileFixture t;
    EntityRef target = EntityRef::None();
    if (destroyed) {
      target = t.AddEnemy(FPVector2(FP(20), FP(20)));
      t.F().Destroy(target);
    }
    const EntityRef p =
        t.Shoot(Row(2, EProjectileType::Homming), EUnitType::Enemy, EntityRef::None(), FPVector2::Zero(), FPVector2(FP(1), FP::_0), target);
    // One tick is enough: the missing target is noticed on the first update, not when the life
    // runs out.
    t.Step();
    EXPECT_FALSE(t.F().Exists(p)) << destroyed;
    EXPECT_TRUE(t.Raised<EventProjectileHit>().empty()) << destroyed;
    const auto logs = t.Logs();
    ASSERT_EQ(logs.size(), 1u) << destroyed;
    // Compared character for character, so the literal here and the one that is logged have to
    // change together.
    EXPECT_EQ(logs[0], "\u0178\uFFFD\uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\u03F4\uFFFD!");
  }
}

}  // namespace
}  // namespace bc::sim::projectile_test
