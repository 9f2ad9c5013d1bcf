/*
 * Covers what a projectile does to whatever it meets: heroes, enemies, splash areas, ground
 * hazards, and the calls that remove shots from outside. Most tests put targets on a shot's line,
 * step until the projectile is gone and then read health, the damage counter, the skill records
 * and EventProjectileHit. Fixture shots have a radius of 0.25, heroes and default enemies one of
 * 0.5, and 6 units a second are 0.1 a tick, which gives the distances used here. Damage of 10
 * against 100 health makes a single strike read as 90.
 */
#include <gtest/gtest.h>

#include "sim/projectiles/projectile_break_rules.h"
#include "sim/weapons/skill_shapes.h"
#include "tests/sim/projectiles/projectile_fixture.h"

namespace bc::sim::projectile_test {
namespace {

// Hero 0 is the attacker, so damage counts and splash reports are expected under slot 0. Splash
// area and critical are set on the info because the row supplies neither.
EntityRef HeroShot(ProjectileFixture& t, data::ProjectileTable row, FPVector2 from, FPVector2 to, FP splash = FP::_0, bool critical = false) {
  ProjectileInfo info =
      ProjectileFrame::GetProjectileInfo(t.F(), row, EUnitType::Character, t.Hero(0), from, to, EntityRef::None(), false);
  info.SplashArea = splash;
  info.IsCritical = critical;
  return t.Spawn(info);
}

TEST(ProjectileHit, EnemyShotPassesAWaitingOrDeadHeroAndStrikesTheActiveOne) {
  struct Case {
    const char* name;
    ECharacterState state;
    bool waiting;
    bool struck;
  };
  // Each of the two refusals stands alone: the waiting hero is otherwise idle, the dead one is not
  // waiting.
  const Case cases[] = {{"active", ECharacterState::Idle, false, true},
                        {"waiting", ECharacterState::Idle, true, false},
                        {"dead", ECharacterState::Death, false, false}};
  for (const auto& c : cases) {
    ProjectileFixture t;
    t.At(t.Hero(1)).Position = FPVector2(FP(2), FP::_0);
    t.HeroModel(1).MCharacterState = c.state;
    t.HeroModel(1).IsWaitingTurn = c.waiting;
    const EntityRef p = t.Shoot(Row(4, EProjectileType::Straight, 10, 6, 30), EUnitType::Enemy, EntityRef::None(), FPVector2::Zero(),
                                FPVector2(FP(1), FP::_0));
    t.Step(60);  // one unit of flight past the hero
    EXPECT_EQ(t.F().Exists(p), !c.struck) << c.name;
    EXPECT_EQ(t.HeroHealth(1), c.struck ? FP(90) : FP(100)) << c.name;
    ASSERT_EQ(t.characterHits.size(), c.struck ? 1u : 0u) << c.name;
    if (c.struck) {
      EXPECT_EQ(t.characterHits[0].Player, PlayerRef::FromSlot(1));
      // The skill is given the projectile entity as the attacker, not the unit that fired it.
      EXPECT_EQ(t.characterHits[0].Attacker, p);
    }
  }
}

TEST(ProjectileHit, ShotPassingTheWaitingPartnerStillStrikesTheCurrentHero) {
  ProjectileFixture t;
  // The partner stands at 2 and the current hero at 4 on the same line, so the shot has to cross
  // the one to reach the other.
  t.At(t.Hero(1)).Position = FPVector2(FP(2), FP::_0);
  t.HeroModel(1).IsWaitingTurn = true;
  t.At(t.Hero(0)).Position = FPVector2(FP(4), FP::_0);
  const EntityRef p = t.Shoot(Row(1, EProjectileType::Straight, 10, 6, 30), EUnitType::Enemy, EntityRef::None(), FPVector2::Zero(),
                              FPVector2(FP(1), FP::_0));
  // Kind 1 does not fly until its section hook has run.
  ProjectileHooks::UpdateMoveSectionInit(t.F(), p);
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }));
  EXPECT_EQ(t.HeroHealth(1), FP(100));
  EXPECT_EQ(t.HeroHealth(0), FP(90));
  // Passing the waiting partner raises nothing; the one event comes from the strike that ends the
  // shot.
  EXPECT_EQ(t.Raised<EventProjectileHit>().size(), 1u);
}

TEST(ProjectileHit, FlooringShotsTakeNoTouch) {
  ProjectileFixture t;
  t.At(t.Hero(1)).Position = FPVector2(FP(2), FP::_0);
  const EntityRef enemy = t.AddEnemy(FPVector2(FP(2), FP(3)));
  // Kind 4 strikes in the other tests when its type is Straight, so the Flooring type alone
  // accounts for the missing touch. One shot is fired from each side to cover heroes and enemies.
  const EntityRef atHero = t.Shoot(Row(4, EProjectileType::Flooring, 10, 6, 30), EUnitType::Enemy, EntityRef::None(), FPVector2::Zero(),
                                   FPVector2(FP(1), FP::_0));
  const EntityRef atEnemy = HeroShot(t, Row(4, EProjectileType::Flooring, 10, 6, 30), FPVector2(FP::_0, FP(3)), FPVector2(FP(1), FP(3)));
  t.Step(60);
  EXPECT_TRUE(t.F().Exists(atHero));
  EXPECT_TRUE(t.F().Exists(atEnemy));
  EXPECT_EQ(t.HeroHealth(1), FP(100));
  EXPECT_EQ(t.EnemyHealth(enemy), FP(100));
}

TEST(ProjectileHit, HeroShotStrikesLivingEnemiesAndCountsItsDamage) {
  ProjectileFixture t;
  const EntityRef dead = t.AddEnemy(FPVector2(FP(2), FP::_0));
  // Only the state says that it is dead; its health stays at 100, so a strike on it would show.
  t.F().Get<EnemyModel>(dead).MEnemyState = EEnemyState::Death;
  const EntityRef living = t.AddEnemy(FPVector2(FP(4), FP::_0));
  const EntityRef p = HeroShot(t, Row(4, EProjectileType::Straight, 10, 6, 30), FPVector2::Zero(), FPVector2(FP(1), FP::_0));
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }));
  EXPECT_EQ(t.EnemyHealth(dead), FP(100));
  EXPECT_EQ(t.EnemyHealth(living), FP(90));
  // Equals the one strike of 10, so the dead enemy added nothing to the count.
  EXPECT_EQ(t.G().PlayerQuestStats[0].PassiveSkillDamageAmount, FP(10));
  EXPECT_TRUE(t.projectileHits.empty());  // only splashes report their hits
}

TEST(ProjectileHit, PenetratingCriticalHeroShotGoesOnThroughEveryEnemy) {
  ProjectileFixture t;
  const EntityRef first = t.AddEnemy(FPVector2(FP(2), FP::_0));
  const EntityRef second = t.AddEnemy(FPVector2(FP(4), FP::_0));
  auto row = Row(4, EProjectileType::Straight, 10, 6, 30);
  row.IsPenerate = true;
  const EntityRef p = HeroShot(t, row, FPVector2::Zero(), FPVector2(FP(1), FP::_0), FP::_0, true);
  // 90 ticks carry the shot 9 units, past the enemies at 2 and 4, while its life is 30 s. It can
  // therefore be gone only if an enemy stopped it.
  t.Step(90);
  EXPECT_TRUE(t.F().Exists(p));
  const FP critical = t.F().GetTotalStat(PlayerRef::FromSlot(0), ETotalStat::CriticalDamage);
  // With a factor of 1 the sums below would hold for an ordinary hit as well and prove nothing.
  ASSERT_NE(critical, FP::_1);
  // Exactly one strike each. The shot overlaps an enemy for about 1.5 units, or 15 ticks, so this
  // also checks that it does not strike again on every tick of the overlap.
  EXPECT_EQ(t.EnemyHealth(first), FP(100) - FP(10) * critical);
  EXPECT_EQ(t.EnemyHealth(second), FP(100) - FP(10) * critical);
}

TEST(ProjectileHit, HeroSplashHitsEverythingInsideAndNothingOutside) {
  ProjectileFixture t;
  const EntityRef touched = t.AddEnemy(FPVector2(FP(3), FP::_0));
  const EntityRef beside = t.AddEnemy(FPVector2(FP(2), FP(2)));
  const EntityRef far = t.AddEnemy(FPVector2(FP(2), FP(8)));
  auto row = Row(4, EProjectileType::Straight, 10, 6, 30);
  row.IsSplashAttack = true;
  // The shot touches the first enemy at about x = 2.25. From there the enemy at (2, 2) is some 2.0
  // away, inside the area of 3, and the one at (2, 8) about 8, outside it.
  const EntityRef p = HeroShot(t, row, FPVector2::Zero(), FPVector2(FP(1), FP::_0), FP(3));
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }));
  EXPECT_EQ(t.EnemyHealth(touched), FP(90));
  EXPECT_EQ(t.EnemyHealth(beside), FP(90));
  EXPECT_EQ(t.EnemyHealth(far), FP(100));
  // Two enemies at 10 each; a splash adds up its whole damage.
  EXPECT_EQ(t.G().PlayerQuestStats[0].PassiveSkillDamageAmount, FP(20));
  ASSERT_EQ(t.projectileHits.size(), 1u);
  EXPECT_EQ(t.projectileHits[0].Player, PlayerRef::FromSlot(0));
  EXPECT_EQ(t.projectileHits[0].ProjectileId, 4);
  EXPECT_EQ(t.projectileHits[0].Enemies, (std::vector<EntityRef>{touched, beside}));  // nearest first
  EXPECT_EQ(t.Raised<EventProjectileHit>().size(), 1u);
}

TEST(ProjectileHit, TouchedEnemyOutsideASmallSplashTakesNothing) {
  ProjectileFixture t;
  const EntityRef touched = t.AddEnemy(FPVector2(FP(3), FP::_0));
  auto row = Row(4, EProjectileType::Straight, 10, 6, 30);
  row.IsSplashAttack = true;
  // At contact the enemy's rim is still between 0.15 and 0.25 from the shot's centre, because a
  // tick moves it by 0.1, so an area of 0.1 does not reach it. With splash the area decides who is
  // hurt, not the touch.
  const EntityRef p = HeroShot(t, row, FPVector2::Zero(), FPVector2(FP(1), FP::_0), Fp(0.1));
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }));
  EXPECT_EQ(t.EnemyHealth(touched), FP(100));
  // The splash is reported to the skill even when its list of enemies is empty.
  ASSERT_EQ(t.projectileHits.size(), 1u);
  EXPECT_TRUE(t.projectileHits[0].Enemies.empty());
}

TEST(ProjectileHit, MeteorBurstsAtItsDestination) {
  for (const bool withEnemies : {false, true}) {
    ProjectileFixture t;
    const FPVector2 landing(FP(10), FP(10));
    EntityRef inside;
    EntityRef outside;
    if (withEnemies) {
      // One and six units from the landing point, against a splash area of 2.
      inside = t.AddEnemy(landing + FPVector2(FP(1), FP::_0));
      outside = t.AddEnemy(landing + FPVector2(FP(6), FP::_0));
    }
    // It starts 5 to the right of the landing point and 10 above it, which is 11.18 units. At 12 a
    // second that takes 0.93 s, just inside its life of 1 s.
    const EntityRef p = HeroShot(t, Row(7, EProjectileType::Flooring, 10, 12, 1), landing + FPVector2(FP(5), FP(10)), landing, FP(2));
    ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); })) << withEnemies;
    const auto ends = t.Raised<EventProjectileHit>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_LT(FPVector2::Distance(ends[0].CurPos, landing), FP::_0_50);
    // An empty burst sends no report, unlike a shot that touched an enemy its splash then missed.
    EXPECT_EQ(t.projectileHits.size(), withEnemies ? 1u : 0u);
    if (withEnemies) {
      EXPECT_EQ(t.EnemyHealth(inside), FP(90));
      EXPECT_EQ(t.EnemyHealth(outside), FP(100));
      EXPECT_EQ(t.projectileHits[0].Enemies, (std::vector<EntityRef>{inside}));
      EXPECT_EQ(t.G().PlayerQuestStats[0].PassiveSkillDamageAmount, FP::_0);  // a burst counts no quest damage
    }
  }
}

TEST(ProjectileHit, GroundHazardStrikesOncePerPeriodOfMoveSectionTime) {
  ProjectileFixture t;
  const FPVector2 spot = t.At(t.Hero(0)).Position;
  // Speed 0 and the same point for start and target: the hazard lies under hero 0 and strikes by
  // its cool time of 0.5 s, not by touch.
  const EntityRef p = t.Shoot(Row(3, EProjectileType::Flooring, 5, 0, 2.5f, 0.5f), EUnitType::Enemy, EntityRef::None(), spot, spot);
  // 0.5 s are 30 ticks, so after 29 the first pulse is still due. The small limit that follows
  // allows for rounding of the tick length but not for a second pulse.
  t.Step(29);
  EXPECT_EQ(t.HeroHealth(0), FP(100));
  ASSERT_TRUE(t.StepUntil([&] { return t.HeroHealth(0) < FP(100); }, 3));
  EXPECT_EQ(t.HeroHealth(0), FP(95));
  EXPECT_EQ(t.HeroHealth(1), FP(100));  // the partner stands elsewhere
  ASSERT_EQ(t.characterHits.size(), 1u);
  EXPECT_EQ(t.characterHits[0].Player, PlayerRef::FromSlot(0));
  // Outside move sections it neither strikes nor ages.
  t.G().TurnSection = EGameTurnSection::EnemyBattleSection;
  // Long enough for six more pulses, had the time counted.
  t.Step(200);
  EXPECT_EQ(t.HeroHealth(0), FP(95));
  t.G().TurnSection = EGameTurnSection::MoveSection;
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }));
  // Pulses fall at 0.5, 1, 1.5 and 2 s, and 4 times 5 leaves 80. The period that would be full at
  // 2.5 s meets the end of the life and does not strike.
  EXPECT_EQ(t.HeroHealth(0), FP(80));  // four pulses in its 2.5 s
  EXPECT_EQ(t.Raised<EventProjectileHit>().size(), 1u);
}

TEST(ProjectileHit, DestroyingLeavesOtherEntitiesAlone) {
  ProjectileFixture t;
  // A hero carries no ProjectileComp, so both calls have to leave everything as it is, raising no
  // event and dealing no damage.
  ProjectileComp::DestroyProjectile(t.F(), t.Hero(0));
  ProjectileComp::HitTargetEntity(t.F(), t.Hero(0), t.Hero(1));
  EXPECT_TRUE(t.F().Exists(t.Hero(0)));
  EXPECT_TRUE(t.Raised<EventProjectileHit>().empty());
  EXPECT_EQ(t.HeroHealth(1), FP(100));
}

TEST(ProjectileHit, HeroLaunchMarksNearbyProjectiles) {
  ProjectileFixture t;
  const FPVector2 hero = t.At(t.Hero(0)).Position;
  // 5 units from the hero, against a marking radius of 10; the second shot lies 20 away.
  const EntityRef near = t.Shoot(Row(6, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), hero + FPVector2(FP(5), FP::_0),
                                 hero + FPVector2(FP(6), FP::_0));
  const EntityRef far = t.Shoot(Row(6, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), hero + FPVector2(FP(20), FP::_0),
                                hero + FPVector2(FP(21), FP::_0));
  ProjectileHooks::MarkCloseToCharacter(t.F(), hero, FP(10));
  EXPECT_TRUE(t.Comp(near).IsCloseToCharacter);
  EXPECT_FALSE(t.Comp(far).IsCloseToCharacter);
}

TEST(ProjectileHit, AHeroThatEvadesProjectilesTakesNothingButStillUsesTheShotUp) {
  ProjectileFixture t;
  t.At(t.Hero(1)).Position = FPVector2(FP(2), FP::_0);
  // A rate of 1 evades every time, so the outcome does not hang on a random draw.
  t.G().PlayerWeaponStats[1].ProjectileEvadeRate = FP::_1;
  const EntityRef p = t.Shoot(Row(4, EProjectileType::Straight, 10, 6, 30), EUnitType::Enemy, EntityRef::None(), FPVector2::Zero(),
                              FPVector2(FP(1), FP::_0));
  // Evading spares the hero's health but does not let the shot fly on.
  ASSERT_TRUE(t.StepUntil([&] { return !t.F().Exists(p); }));
  EXPECT_EQ(t.HeroHealth(1), FP(100));
  EXPECT_EQ(t.Raised<EventCharacterEvadeAttack>().size(), 1u);
}

TEST(ProjectileHit, BossStageCleanUpEndsTheEnemyShotsAndLeavesTheHeroes) {
  ProjectileFixture t;
  const EntityRef lying = t.Shoot(Row(6, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), FPVector2(FP(2), FP(2)),
                                  FPVector2(FP(3), FP(2)));
  const EntityRef gone = t.Shoot(Row(1, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), FPVector2(FP(4), FP(2)),
                                 FPVector2(FP(5), FP(2)));
  // Destroyed ahead of the clean-up, which must not end it a second time. The event raised here is
  // dropped when Step empties the buffer, so the single end counted below belongs to the lying
  // shot.
  ProjectileComp::DestroyProjectile(t.F(), gone);
  const EntityRef heroShot = t.Shoot(Row(6, EProjectileType::Straight), EUnitType::Character, t.Hero(0), FPVector2(FP(2), FP(6)),
                                     FPVector2(FP(3), FP(6)));
  t.Step(120);
  EXPECT_TRUE(t.F().Exists(lying));  // it lies there turn after turn
  // The hero's shot was never entered in SpawnProjectileList, and it survives the clean-up.
  t.F().BossStage_RemoveAllEnemyAndProjectile();
  EXPECT_FALSE(t.F().Exists(lying));
  EXPECT_TRUE(t.F().Exists(heroShot));
  const auto ends = t.Raised<EventProjectileHit>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].CurPos, FPVector2(FP(2), FP(2)));
  // The clean-up also empties the list, leaving no references to destroyed shots.
  EXPECT_EQ(t.F().ResolveList(t.G().SpawnProjectileList).Count(), 0);
}

TEST(ProjectileHit, WeaponSkillsBreakTheProjectilesTheyStrike) {
  ProjectileFixture t;
  // How weapon skills treat projectiles comes from these installed rules, so they have to be in
  // place before ClearProjectiles is called.
  WeaponHitRules::Install(std::make_shared<ProjectileBreakRules>());
  const EntityRef shot = t.Shoot(Row(6, EProjectileType::Straight), EUnitType::Enemy, EntityRef::None(), FPVector2(FP(2), FP(2)),
                                 FPVector2(FP(3), FP(2)));
  // The templates put every shot on the breakable layer, which is how this mask finds it.
  SkillShapes::ClearProjectiles(t.F(), SkillShapes::InCircle(t.F(), FPVector2(FP(2), FP(2)), FP(1), MaskType::BreakableProjectile));
  // Passes an entity that is no projectile, to show that the rules check what they are given
  // before they break it.
  SkillShapes::ClearProjectiles(t.F(), {t.Hero(0)});
  EXPECT_FALSE(t.F().Exists(shot));
  EXPECT_TRUE(t.F().Exists(t.Hero(0)));
  const auto ends = t.Raised<EventProjectileHit>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].TargetProjectile, 6);
  EXPECT_EQ(ends[0].CurPos, FPVector2(FP(2), FP(2)));
}

}  // namespace
}  // namespace bc::sim::projectile_test
