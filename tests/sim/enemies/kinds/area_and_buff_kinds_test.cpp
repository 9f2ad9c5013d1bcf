/*
 * Runs three enemy kinds through the phases of a turn: one that places areas, one that strengthens
 * its allies and one that fires a fan of beams. Each test loads the rows its kind reads, starts
 * turns until it casts and then checks the results on heroes, allies or areas. StartTurn and
 * EnemyBattle return the time taken, where 0 means that nothing was done. CurPatternIndex carries
 * a kind's progress between these calls.
 */
#include <gtest/gtest.h>

#include "sim/areas/aoe_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/events.h"
#include "tests/sim/enemies/kinds/kinds_fixture.h"

namespace bc::sim::kinds_test {
namespace {

constexpr int kArea = 5;

// The turns are used up by activations: an area made with 2 strikes twice and is then removed.
data::AoeTable StrikeArea(int turns) {
  data::AoeTable area;
  area.Id = kArea;
  area.StringId = "AOE_000005";
  area.Turn = turns;
  area.ValueA = 1;  // radius
  area.ValueB = 2;  // times the caster's attack
  return area;
}

TEST(AreaCasterTest, PlacesItsAreasEveryThirdTurnAndStrikesWithThemEachBattle) {
  KindFixture fx;
  // The row reads as a period of three turns, the id of the area and three areas for each cast.
  fx.Use({.Value = {ValueRow(10, {3, kArea, 3})}, .Aoe = {StrikeArea(2)}});
  const EntityRef e = fx.AddKind(10, FPVector2(FP(5), FP::_0));
  for (int turn = 1; turn <= 2; ++turn) EXPECT_EQ(fx.StartTurn(e), 0) << "turn " << turn;
  EXPECT_EQ(fx.F().ComponentCount<AOEModel>(), 0);
  EXPECT_GT(fx.StartTurn(e), 0);  // the camera and the cast take time
  ASSERT_EQ(fx.F().ComponentCount<AOEModel>(), 3);
  EXPECT_FALSE(fx.Model(e).IsEnemySkillCasting);
  const auto areas = fx.F().ResolveList(fx.Model(e).Entities).ToVector();
  EXPECT_EQ(fx.Position(areas[0]), fx.Position(fx.HeroEntity(0)));  // the first on the target
  for (const EntityRef area : areas) {
    EXPECT_EQ(fx.F().Get<AOEModel>(area).MSpawnerEntityRef, e);
    EXPECT_GE(fx.F().Get<fw::Transform2D>(area).PositionTeleportFrame, 0);
    EXPECT_LE(fw::FPMath::Abs(fx.Position(area).X), FP(10));
  }
  EXPECT_EQ(fx.Count<EventPlayEffect>(), 1);

  // Each enemy battle strikes the hero in the first area (2 x attack 10);
  // a second walk in the same turn is done at once.
  EXPECT_GT(fx.EnemyBattle(e), 0);
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(30));
  EXPECT_EQ(fx.Count<EventAoeActivateEffect>(), 3);
  // The index has walked past all three areas, which is why a second walk in this turn finds
  // nothing to do. The turn end sets it back to 0, and without that the areas would not strike
  // again.
  EXPECT_EQ(fx.Model(e).CurPatternIndex, FP(3));
  EXPECT_EQ(fx.EnemyBattle(e), 0);
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(30));
  fx.KindOf(e).UpdateTurnEnd(fx.F(), e);
  EXPECT_EQ(fx.Model(e).CurPatternIndex, FP::_0);
  // The second activation spends the areas' two turns: they are gone.
  EXPECT_GT(fx.EnemyBattle(e), 0);
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(10));
  EXPECT_EQ(fx.F().ComponentCount<AOEModel>(), 0);
  EXPECT_EQ(fx.F().ResolveList(fx.Model(e).Entities).Count(), 0);
}

TEST(AreaCasterTest, ItsDeathRemovesItsAreasAtOnce) {
  KindFixture fx;
  // A period of one makes the first turn cast. The areas have three turns left, so only the
  // caster's death can remove them.
  fx.Use({.Value = {ValueRow(10, {1, kArea, 2})}, .Aoe = {StrikeArea(3)}});
  const EntityRef e = fx.AddKind(10, FPVector2(FP(5), FP::_0));
  fx.StartTurn(e);
  ASSERT_EQ(fx.F().ComponentCount<AOEModel>(), 2);
  DamageInfo hit;
  hit.DamageValue = FP(5000);
  EnemyModelOps::TakeDamage(fx.F(), e, hit, PlayerRef::FromSlot(0), fx.HeroEntity(0));
  EXPECT_EQ(fx.F().ComponentCount<AOEModel>(), 0);
  EXPECT_EQ(fx.F().ResolveList(fx.Model(e).Entities).Count(), 0);
}

TEST(AllyBuffTest, BuffsLivingAlliesInRangeButNotItselfOrTheDead) {
  KindFixture fx;
  // The kind casts every turn. The gains are 0.2 on the attack rate, 0.01 on the maximum health
  // and 0.1 on the move speed.
  fx.Use({.Enemy = {EnemyRow(12, 0.1f, 0.1f, 0.1f)}, .Value = {ValueRow(12, {1, 3, 0.2f, 0.01f, 0.1f})}});
  const EntityRef caster = fx.AddKind(12, FPVector2(FP(20), FP::_0));
  const EntityRef near = fx.AddKind(1, FPVector2(FP(22), FP::_0));
  // Closer to the caster than the ally that is buffed, so only its death can exclude it; the next
  // one is alive but 10 away.
  const EntityRef dead = fx.AddKind(1, FPVector2(FP(21), FP::_0));
  const EntityRef far = fx.AddKind(1, FPVector2(FP(30), FP::_0));
  // With a maximum of 20, the gain of 0.01 is just 0.2 health, small enough to show the minimum
  // heal.
  fx.Model(near).MaxHealth = FP(20);
  fx.Model(near).CurHealth = FP(10);
  fx.Model(dead).MEnemyState = EEnemyState::Death;
  EXPECT_GT(fx.StartTurn(caster), 0);
  EXPECT_EQ(fx.Model(near).AttackRate, Fp(1.2));
  EXPECT_EQ(fx.Model(near).MoveSpeedRate, Fp(1.1));
  EXPECT_EQ(fx.Model(near).CurHealth, FP(11));  // a gain of 0.2 heals 1
  for (const EntityRef e : {caster, dead, far}) EXPECT_EQ(fx.Model(e).AttackRate, FP::_1);
  ASSERT_EQ(fx.Count<EventEnemyBuffE12>(), 1);
  EXPECT_EQ(fx.Events<EventEnemyBuffE12>()[0].EnemyRef, near);
  EXPECT_EQ(fx.Model(caster).CurPatternIndex, FP::_0);
  EXPECT_FALSE(fx.Model(caster).IsEnemySkillCasting);
}

TEST(BeamFanTest, BeamsFannedAroundTheAimedPlaceStrikeTheHeroesInThem) {
  KindFixture fx;
  // Three beams, 30 degrees apart, 12 long and 1 wide, each 1.5 x attack.
  fx.Use({.Enemy = {EnemyRow(13, 0.1f, 0.1f)}, .Value = {ValueRow(13, {1, 1.5f, 3, 30, 12, 0.5f})}});
  const EntityRef e = fx.AddKind(13, FPVector2(FP::_0, FP(-6)));
  // Seen from the enemy, hero 1 stands at a right angle to the aim, while the outer beams turn
  // only 30 degrees from it.
  fx.F().Get<fw::Transform2D>(fx.HeroEntity(1)).Position = FPVector2(FP(8), FP(-6));  // off the fan
  EXPECT_GT(fx.StartTurn(e), 0);
  EXPECT_EQ(fx.Model(e).CurPatternIndex, FP::_2);
  // Despite its name, the field holds the aimed position here. It is fixed when the turn starts
  // and does not follow the hero.
  EXPECT_EQ(fx.Model(e).TargetDirection, FPVector2::Zero());  // where hero 0 stood
  // The hero is now 7 from the enemy, still within the beam's length of 12, so it takes 1.5 x 10
  // and drops from 50 to 35.
  fx.F().Get<fw::Transform2D>(fx.HeroEntity(0)).Position = FPVector2(FP::_0, FP::_1);  // it moves on along the beam
  fx.AfterControl(e, 120);
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(35));
  EXPECT_EQ(fx.Stats(1).CurHealth, FP(50));
  EXPECT_EQ(fx.Model(e).CurPatternIndex, FP::_0);
  EXPECT_FALSE(fx.Model(e).IsEnemySkillCasting);
}

}  // namespace
}  // namespace bc::sim::kinds_test
