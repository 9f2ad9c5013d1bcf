/*
 * Exercises the passive that turns charge into projectiles: how many it fires, when, from where
 * and with what damage. Hits or the active skill add charge to Tmp_CondValue, reaching
 * ConditionValue arms the entry, and the play-through fires the shots and clears the charge.
 * PlayAll returns the camera events, while the fixture's EndStep records every new projectile for
 * Shots.
 */
#include <gtest/gtest.h>

#include "platform/sim_framework/fp/fp_math.h"
#include "sim/skills/event_system_container.h"
#include "tests/sim/passives/passive_fixture.h"

namespace bc::sim::passive_test {
namespace {

class FireOrbsTest : public PassiveFixture {
 protected:
  FireOrbsTest() {
    // Rows 4 and 7 are the two kinds that fire; row 5 is just as complete, so a test using it
    // shows that the id alone decides.
    for (const auto& [id, name, damage] : {std::tuple{4, "PT_000004", 1.2f}, std::tuple{7, "PT_000007", 2.5f}, std::tuple{5, "PT_000005", 1.0f}}) {
      data::ProjectileTable row;
      row.Id = id;
      row.StringId = name;
      row.Damage = damage;
      Projectile.push_back(row);
      // The prototype path is built from the row's StringId, so the two must agree for a shot to
      // be created.
      Assets().AddFromJson(std::string("Resources/EntityPrefab/Projectile/") + name + "EntityPrototype",
                           core::Json{{"type", "EntityPrototype"}, {"components", {{"Transform2D", core::Json::object()}, {"ProjectileComp", core::Json::object()}}}});
    }
    // The base constructor published the tables before these rows existed, so they have to be
    // published again.
    UseTables();
  }

  // ConditionValue is the charge per shot, ValueA the damage factor, ValueB the splash area,
  // ValueC the projectile row and ValueG the seconds between shots.
  PlayerSkillData& Orbs(double condition, int projectileId) {
    auto& e = AddPassive(3);
    e.ConditionValue = Fp(condition);
    e.ValueA = FP(2);
    e.ValueB = Fp(1.5);
    e.ValueC = FP(projectileId);
    e.ValueG = Fp(0.3);
    e.TotalTime = FP::_1;
    return e;
  }

  // Plays the battle section's play-through until every entry is idle;
  // returns the camera events seen (true for on).
  std::vector<bool> PlayAll() {
    std::vector<bool> camera;
    for (int n = 0; n < 600; ++n) {
      const bool done = PlayStep();
      for (const auto& c : Events<EventAbilityShowCamera>()) camera.push_back(c.IsActive);
      // EndStep also records the shots, so leaving it out would keep Shots empty as well as stop
      // the clock.
      EndStep();
      if (done) break;
    }
    return camera;
  }
};

TEST_F(FireOrbsTest, ShotCountIsTheWholeChargeOverTheWholeCondition) {
  struct Case {
    double Charge;
    double Condition;
    int Shots;
  };
  // A condition below 1 has no whole part to divide by: no shot.
  for (const Case c : {Case{12, 5, 2}, Case{10, 5, 2}, Case{4, 5, 0}, Case{7.9, 2.5, 3}, Case{12, 0.5, 0}, Case{3, 0, 0}, Case{3, -2, 0}}) {
    PlayerSkillData e;
    e.Tmp_CondValue = Fp(c.Charge);
    e.ConditionValue = Fp(c.Condition);
    EXPECT_EQ(CA_100003::ShotCount(e), c.Shots) << c.Charge << " over " << c.Condition;
  }
}

TEST_F(FireOrbsTest, TwelveChargeOverFiveFiresTwoBallsAndDropsTheRest) {
  auto& e = Orbs(5, 4);
  std::vector<EntityRef> hit;
  for (int k = 0; k < 12; ++k) hit.push_back(AddEnemy(FPVector2(FP(k), FP(5))));
  EventSystemContainer::UpdateAll_EnemyHit(F(), PlayerRef::FromSlot(0), hit);
  // Each enemy hit adds one charge, so a single call with twelve enemies goes past the condition
  // of 5 at once.
  EXPECT_EQ(e.Tmp_CondValue, FP(12));
  EXPECT_EQ(e.MState, ESkillDataState::OnStart);

  EXPECT_EQ(PlayAll(), (std::vector<bool>{true, false}));
  ASSERT_EQ(Shots().size(), 2u);
  // The second ball leaves on the first tick past ValueG (0.3 s, 18 ticks)
  // after the first.
  EXPECT_EQ(Shots()[1].Frame - Shots()[0].Frame, 18);
  const FPVector2 hero = F().Get<fw::Transform2D>(HeroEntity(0)).Position;
  for (const auto& [frame, shot] : Shots()) {
    EXPECT_EQ(shot.Idx, 4);
    EXPECT_EQ(shot.Attacker, HeroEntity(0));
    EXPECT_EQ(shot.Departure, hero);
    // The ball lands within one unit of the hero on each axis and carries no target entity.
    EXPECT_LE(fw::FPMath::Abs(shot.Destination.X - hero.X), FP::_1);
    EXPECT_LE(fw::FPMath::Abs(shot.Destination.Y - hero.Y), FP::_1);
    // Attack 10 times ValueA 2 times the row's 1.2, about 24.
    EXPECT_EQ(shot.Damage, (FP(10) * FP(2)) * Fp(1.2));
    EXPECT_EQ(shot.SplashArea, Fp(1.5));
    EXPECT_EQ(shot.MShotUnitType, EUnitType::Character);
    EXPECT_TRUE(shot.TargetRef.IsNone());
    EXPECT_FALSE(shot.IsCritical);  // ValueE 0: no draw is below it
  }
  // 12 over 5 fires two shots; the 2 left over are cleared, not carried into the next charge.
  EXPECT_EQ(e.Tmp_CondValue, FP::_0);
  EXPECT_EQ(e.MState, ESkillDataState::OnIdle);
  EXPECT_EQ(Successes(), 2);
}

TEST_F(FireOrbsTest, MeteorsFallFromAboveARandomSpotAroundTheHero) {
  auto& e = Orbs(2, 7);
  e.ValueE = FP::_1;  // every draw is at most 1: always critical
  e.Tmp_CondValue = FP(6);
  // Sets charge and state by hand, skipping the hit hook; 6 over 2 gives three meteors.
  e.MState = ESkillDataState::OnStart;
  PlayAll();
  ASSERT_EQ(Shots().size(), 3u);
  const FPVector2 hero = F().Get<fw::Transform2D>(HeroEntity(0)).Position;
  for (const auto& [frame, shot] : Shots()) {
    EXPECT_EQ(shot.Departure, shot.Destination + FPVector2(FP(5), FP(10)));
    // The distance is checked on each axis apart, so a meteor never lands within 2 units of the
    // hero on either one.
    for (const FP offset : {fw::FPMath::Abs(shot.Destination.X - hero.X), fw::FPMath::Abs(shot.Destination.Y - hero.Y)}) {
      EXPECT_GE(offset, FP(2));
      EXPECT_LE(offset, FP(7));
    }
    EXPECT_TRUE(shot.IsCritical);
    // The same formula as for a normal shot, 10 * 2 * 2.5 = 50: a critical shot is only flagged
    // here and its stored damage is not raised.
    EXPECT_EQ(shot.Damage, (FP(10) * FP(2)) * Fp(2.5));
  }
}

TEST_F(FireOrbsTest, ShowPlaysAndEndsWithoutShotsForOtherRowsOrAConditionBelowOne) {
  struct Case {
    double Condition;
    int ProjectileId;
  };
  for (const Case c : {Case{2, 5}, Case{0.5, 4}}) {
    SCOPED_TRACE(testing::Message() << "condition " << c.Condition << ", row " << c.ProjectileId);
    auto& e = Orbs(c.Condition, c.ProjectileId);
    e.Tmp_CondValue = FP(3);
    e.MState = ESkillDataState::OnStart;
    EXPECT_EQ(PlayAll(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(Shots().empty());
    // The charge is spent even though nothing was fired.
    EXPECT_EQ(e.Tmp_CondValue, FP::_0);
    EXPECT_EQ(e.MState, ESkillDataState::OnIdle);
    // The entry stays in the holder's list, so it is renamed to keep it from acting as this
    // passive in the next case.
    e.StringId = fw::String64("Retired");
  }
}

TEST_F(FireOrbsTest, ActiveSkillAddsWholeConditionsAndTooLittleChargeStaysIdle) {
  auto& e = Orbs(5, 4);
  e.ValueD = Fp(1.5);  // twice
  EventSystemContainer::UpdateAll_ActiveSkill(F(), PlayerRef::FromSlot(0));
  // A ValueD of 1.5 counts as two additions of the condition: 2 * 5 = 10.
  EXPECT_EQ(e.Tmp_CondValue, FP(10));
  EXPECT_EQ(e.MState, ESkillDataState::OnStart);

  // Lowers the charge below the condition after the entry was armed. The start must then fall back
  // to idle without the camera show, unlike the cases above where the show plays but no shot is
  // due.
  e.Tmp_CondValue = FP(4);
  EXPECT_TRUE(PlayAll().empty());
  EXPECT_EQ(e.MState, ESkillDataState::OnIdle);
  EXPECT_EQ(e.Tmp_CondValue, FP(4));  // kept for the next hits
}

}  // namespace
}  // namespace bc::sim::passive_test
