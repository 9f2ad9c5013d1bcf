/*
 * Plays the weapon upgrades that react to battle events, beyond what their initialisation does. A
 * test sets an upgrade's numbers, has AddUpgrades make and initialise its entry, then fires hooks
 * through EventSystemContainer and reads the stats, entries and events that result. Some upgrades
 * act within the hook itself; others merely start their entry there and do their work when
 * PlayThrough steps it back to idle. SetValues has to come before the entry is made, because an
 * entry takes its numbers at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim/enemies/enemy_model.h"
#include "sim/statuses/status_ops.h"
#include "tests/sim/upgrades/upgrade_fixture.h"

namespace bc::sim::upgrade_test {
namespace {

struct ShieldCase {
  // ShieldCount before the skill is cast.
  int Shields;
  float Give;
  // Goes into the passive's ValueD, which is where the upgrade looks up its limit.
  int Cap;
  int After;
  bool Heals;
};

TEST(WeaponUpgrades, ShieldsAfterTheActiveSkillStopAtThePassivesCap) {
  const std::vector<ShieldCase> cases = {
      {0, 2, 3, 2, true},   // room for all
      {2, 2, 3, 3, true},   // only what the cap allows
      {3, 2, 3, 3, false},  // cap reached: no shield, no heal
      {4, 1, 3, 4, false},  // above the cap: nothing taken away
  };
  for (const ShieldCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Shields << " shields, cap " << c.Cap);
    UpgradeFixture fx;
    // The passive's ValueB is the share of maximum health healed when a shield is gained: 0.25 of
    // 100 lifts the health from 50 to 75.
    fx.AddWeaponEntries({}, {0, 0.25f, 0, static_cast<float>(c.Cap)});
    fx.SetValues(UpgradeId(35), 0, {c.Give});
    fx.AddUpgrades({35});
    fx.Stats(0).ShieldCount = FP(c.Shields);
    EventSystemContainer::UpdateAll_ActiveSkill(fx.F(), fx.Owner());
    auto& entry = fx.Upgrade(35);
    // The hook has only started the entry at this point; shields, heal and toast come from playing
    // it through.
    ASSERT_EQ(entry.MState, ESkillDataState::OnStart);
    fx.PlayThrough(entry);
    EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);
    EXPECT_EQ(fx.Stats(0).ShieldCount, FP(c.After));
    EXPECT_EQ(fx.Stats(0).CurHealth, FP(c.Heals ? 75 : 50));
    EXPECT_EQ(fx.Toasts().size(), c.Heals ? 1u : 0u);
  }
}

// No weapon entries are added here, so the lookup of the passive finds nothing. The entry must
// still get back to idle, or a turn waiting for it would not move on.
TEST(WeaponUpgrades, ShieldUpgradeWithoutAPassiveEndsWithoutShields) {
  UpgradeFixture fx;
  fx.SetValues(UpgradeId(35), 0, {2});
  fx.AddUpgrades({35});
  EventSystemContainer::UpdateAll_ActiveSkill(fx.F(), fx.Owner());
  fx.PlayThrough(fx.Upgrade(35));
  EXPECT_EQ(fx.Upgrade(35).MState, ESkillDataState::OnIdle);
  EXPECT_EQ(fx.Stats(0).ShieldCount, FP::_0);
}

TEST(WeaponUpgrades, ACastDuringTheTimedBoostRestartsItInsteadOfStacking) {
  UpgradeFixture fx;
  fx.AddWeaponEntries({1});
  // ValueA is the boost and ValueB its length in turns; Tmp_CondValue holds the turns left.
  fx.SetValues(UpgradeId(43), 0, {0.5f, 2});
  fx.AddUpgrades({43});
  auto& f = fx.F();
  const auto cast = [&] { EventSystemContainer::UpdateAll_ActiveSkill(f, fx.Owner()); };
  const auto turnEnd = [&] { EventSystemContainer::UpdateAll_PlayerTurnEnd(f, fx.Owner()); };

  cast();
  EXPECT_EQ(fx.ActiveEntry().ValueA, Fp(1.5));
  turnEnd();
  cast();  // one turn left: starts again at two, adds nothing
  EXPECT_EQ(fx.ActiveEntry().ValueA, Fp(1.5));
  EXPECT_EQ(fx.Upgrade(43).Tmp_CondValue, FP(2));
  turnEnd();
  EXPECT_EQ(fx.ActiveEntry().ValueA, Fp(1.5));
  turnEnd();
  EXPECT_EQ(fx.ActiveEntry().ValueA, FP::_1);
  EXPECT_EQ(fx.Upgrade(43).Tmp_CondValue, FP::_0);
  // A turn end with no boost running must not take the 0.5 away a second time, which would leave
  // ValueA at 0.5.
  turnEnd();
  EXPECT_EQ(fx.ActiveEntry().ValueA, FP::_1);
  EXPECT_EQ(fx.Toasts(), std::vector<std::int32_t>{UpgradeId(43)});
  cast();  // a new boost after the last one ran out
  EXPECT_EQ(fx.ActiveEntry().ValueA, Fp(1.5));
}

TEST(WeaponUpgrades, AngleUpgradeAddsWhileItsSumIsAtMostTheCondition) {
  UpgradeFixture fx;
  fx.SetValues(UpgradeId(17), 10, {3});
  fx.AddUpgrades({17});
  // The sum is compared before the addition, so it may pass the condition: at 9, which is at most
  // 10, another 3 is added and the angle ends at 12. The last two calls find 12 and add nothing.
  for (int i = 0; i < 6; ++i) EventSystemContainer::UpdateAll_PassiveSkill(fx.F(), fx.Owner());
  // Added at the sums 0, 3, 6 and 9.
  EXPECT_EQ(fx.Stats(0).AttackAngle, FP(12));
  EXPECT_EQ(fx.Toasts().size(), 4u);
}

// Here the condition limits the number of firings, not the sum reached. Upgrade 53 adds 1 with a
// condition of 3 and stops at 3; the sum rule of the angle upgrade would have let a fourth
// addition through.
TEST(WeaponUpgrades, CountedUpgradesStopAtTheirCondition) {
  UpgradeFixture fx;
  fx.AddWeaponEntries({0, 0, 0, 0});
  fx.SetValues(UpgradeId(14), 2, {0.25f});
  fx.SetValues(UpgradeId(38), 1, {0.5f});
  fx.SetValues(UpgradeId(53), 3, {1});
  fx.SetValues(UpgradeId(54), 2, {2});
  fx.AddUpgrades({14, 38, 53, 54});
  auto& f = fx.F();
  for (int i = 0; i < 4; ++i) {
    EventSystemContainer::UpdateAll_PassiveSkillFail(f, fx.Owner());
    EventSystemContainer::Update_BlockAttack(f, fx.Owner());
    EventSystemContainer::UpdateAll_PassiveSkill(f, fx.Owner());
    EventSystemContainer::UpdateAll_ActiveSkill(f, fx.Owner());
  }
  // Four rounds are fired, more than any of the conditions, so the totals show the limits: 1 + 2 *
  // 0.25 + 0.5 = 2 for the rate, 3 * 1 for ValueD and 2 * 2 for ValueB.
  EXPECT_EQ(fx.Stats(0).AttackRate, Fp(1 + 2 * 0.25 + 0.5));
  EXPECT_EQ(fx.ActiveEntry().ValueD, FP(3));
  EXPECT_EQ(fx.ActiveEntry().ValueB, FP(4));
}

TEST(WeaponUpgrades, HealthUpgradeCountsTheHitPointsItsRateAdds) {
  UpgradeFixture fx;
  fx.SetValues(UpgradeId(39), 1, {0.5f});
  fx.AddUpgrades({39});
  EventSystemContainer::UpdateAll_PassiveSkill(fx.F(), fx.Owner());
  EventSystemContainer::UpdateAll_PassiveSkill(fx.F(), fx.Owner());
  // A rate of 1.5 raises the maximum from 100 to 150, and the 50 gained are added to the current
  // 50 and to the quest count. The second call is stopped by the condition of 1.
  EXPECT_EQ(fx.Stats(0).MaxHealthRate, Fp(1.5));
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(100));
  EXPECT_EQ(fx.G().PlayerQuestStats[0].Oni_HealByShield, FP(50));
}

TEST(WeaponUpgrades, TurnStartStrikeHitsEveryLivingEnemyFromTheSecondStageTurn) {
  UpgradeFixture fx;
  fx.SetValues(UpgradeId(32), 0, {1.5f});
  fx.AddUpgrades({32});
  auto& f = fx.F();
  auto& entry = fx.Upgrade(32);

  // The turn number is read when the hook fires, so it has to be set before each call. On turn 1
  // the entry is not even started.
  f.Globals().StageTurn = 1;
  EventSystemContainer::UpdateAll_PlayerTurnStart(f, fx.Owner());
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);

  f.Globals().StageTurn = 2;
  EventSystemContainer::UpdateAll_PlayerTurnStart(f, fx.Owner());
  // One tick runs OnStart, which moves the entry on to its end by itself, and one runs OnEnd.
  // Passing through OnRunning would take at least three.
  EXPECT_EQ(fx.PlayThrough(entry), 2);  // no enemy: straight to the end
  EXPECT_TRUE(fx.Events<EventEnemyTakeDamage>().empty());

  const EntityRef living = fx.AddEnemy(FPVector2(FP(3), FP::_0));
  const EntityRef dead = fx.AddEnemy(FPVector2(FP(5), FP::_0));
  f.Get<EnemyModel>(dead).MEnemyState = EEnemyState::Death;
  for (int firing = 1; firing <= 2; ++firing) {
    EventSystemContainer::UpdateAll_PlayerTurnStart(f, fx.Owner());
    fx.PlayThrough(entry);
    const auto damage = fx.Events<EventEnemyTakeDamage>();
    // Events pile up over the firings, so the count equals the number of strikes so far and back()
    // is the newest. A strike on the dead enemy would raise the count.
    ASSERT_EQ(damage.size(), static_cast<std::size_t>(firing));
    EXPECT_EQ(damage.back().DamagedEntityRef, living);
    EXPECT_EQ(damage.back().Damage, FP(15));
    const auto hits = fx.Events<EventEnemyHitWeaponAttack>();
    ASSERT_EQ(hits.size(), static_cast<std::size_t>(firing));
    EXPECT_EQ(hits.back().WeaponId, 1);
  }
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);
}

TEST(WeaponUpgrades, PartnerStatusIsGivenOnceAndKeepsThePartnersOtherStatuses) {
  UpgradeFixture fx;
  // ValueB is the status's value and ValueC its index; a Turn of -1 is what the upgrade gives in
  // place of a number of turns.
  fx.SetValues(UpgradeId(13), 0, {0, 0.3f, 2});
  fx.AddUpgrades({13});
  const EntityRef partner = fx.HeroEntity(1);
  // An unrelated status is put on the partner first, to show that the new one is appended and does
  // not replace the list.
  StatusOps::AddCharacterStatus(fx.F(), partner, FP(3), FP(2), FP::_1, partner);
  EventSystemContainer::UpdateAll_PassiveSkill(fx.F(), fx.Owner());
  EventSystemContainer::UpdateAll_PassiveSkill(fx.F(), fx.Owner());
  const auto statuses = fx.Statuses(partner);
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[0].Idx, 3);
  EXPECT_EQ(statuses[1].Idx, 2);
  EXPECT_EQ(statuses[1].Turn, FP::Minus_1);
  EXPECT_EQ(statuses[1].Value, Fp(0.3));
  EXPECT_EQ(statuses[1].ShootEntity, fx.HeroEntity(0));
  EXPECT_EQ(fx.Toasts().size(), 1u);
}

TEST(WeaponUpgrades, LongShotBoostLastsUntilTheTurnEnds) {
  UpgradeFixture fx;
  fx.AddWeaponEntries({1}, {2});
  fx.SetValues(UpgradeId(46), 0, {3, 0.5f});
  fx.AddUpgrades({46});
  auto& f = fx.F();
  fx.Hero(0).CurDistance = Fp(2.5);
  EventSystemContainer::UpdateAll_MoveSectionInit(f, fx.Owner());
  EXPECT_EQ(fx.ActiveEntry().ValueA, FP::_1);  // too short a launch

  // ValueA is the distance needed, and reaching it exactly is enough. The boost of 0.5 goes to
  // ValueA of both the active skill and the passive.
  fx.Hero(0).CurDistance = FP(3);
  EventSystemContainer::UpdateAll_MoveSectionInit(f, fx.Owner());
  EXPECT_EQ(fx.ActiveEntry().ValueA, Fp(1.5));
  EXPECT_EQ(fx.PassiveEntry().ValueA, Fp(2.5));
  EventSystemContainer::UpdateAll_PlayerTurnEnd(f, fx.Owner());
  // The second turn end finds no boost to remove; subtracting again would leave 0.5 and 1.5.
  EventSystemContainer::UpdateAll_PlayerTurnEnd(f, fx.Owner());
  EXPECT_EQ(fx.ActiveEntry().ValueA, FP::_1);
  EXPECT_EQ(fx.PassiveEntry().ValueA, FP(2));
}

TEST(WeaponUpgrades, CriticalHitsCountTowardsOneHealInThePlayThrough) {
  UpgradeFixture fx;
  fx.SetValues(UpgradeId(2), 0, {5});
  fx.AddUpgrades({2});
  const EntityRef enemy = fx.AddEnemy(FPVector2(FP(3), FP::_0));
  EventSystemContainer::UpdateAll_CriticalAttack(fx.F(), fx.Owner(), enemy);
  EventSystemContainer::UpdateAll_CriticalAttack(fx.F(), fx.Owner(), enemy);
  // The two hits have only been counted so far. The play-through heals 2 * 5 at once, from 50 to
  // 60, and sets the counter back to zero so that the same hits are not paid twice.
  fx.PlayThrough(fx.Upgrade(2));
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(60));
  EXPECT_EQ(fx.Upgrade(2).Tmp_CondValue, FP::_0);
}

TEST(WeaponUpgrades, CriticalWaveStrikesEveryEnemyAroundTheHitOne) {
  UpgradeFixture fx;
  // ValueA scales the damage and ValueB is the radius around the enemy that was hit. The neighbour
  // is 1 away and within 1.5; the third enemy is 5 away.
  fx.SetValues(UpgradeId(7), 0, {2, 1.5f});
  fx.AddUpgrades({7});
  const EntityRef hit = fx.AddEnemy(FPVector2(FP(3), FP::_0));
  const EntityRef near = fx.AddEnemy(FPVector2(FP(4), FP::_0));
  fx.AddEnemy(FPVector2(FP(8), FP::_0));
  EventSystemContainer::UpdateAll_CriticalAttack(fx.F(), fx.Owner(), hit);
  const auto damage = fx.Events<EventEnemyTakeDamage>();
  ASSERT_EQ(damage.size(), 2u);
  // The order of the strikes is left open, so the test looks for both enemies instead of comparing
  // a list.
  std::vector<EntityRef> struck = {damage[0].DamagedEntityRef, damage[1].DamagedEntityRef};
  EXPECT_NE(std::find(struck.begin(), struck.end(), hit), struck.end());
  EXPECT_NE(std::find(struck.begin(), struck.end(), near), struck.end());
  for (const auto& d : damage) {
    EXPECT_EQ(d.Damage, FP(20));
    EXPECT_FALSE(d.IsCritical);
  }
  ASSERT_EQ(fx.Events<EventSpawnCriticalWaveEffect>().size(), 1u);
  EXPECT_EQ(fx.Events<EventSpawnCriticalWaveEffect>()[0].Radius, Fp(1.5));
}

TEST(WeaponUpgrades, ManaAndHealHooksGiveTheirValueEachTime) {
  UpgradeFixture fx;
  fx.SetValues(UpgradeId(10), 0, {4});
  fx.SetValues(UpgradeId(12), 0, {3});
  fx.SetValues(UpgradeId(37), 0, {0.1f});
  fx.AddUpgrades({10, 12, 37});
  auto& f = fx.F();
  EventSystemContainer::UpdateAll_PassiveSkillFail(f, fx.Owner());
  EXPECT_EQ(fx.Stats(0).CurMana, FP(4));
  EXPECT_EQ(fx.G().PlayerQuestStats[0].Ocean_PassiveFailManaAmount, FP(4));
  EventSystemContainer::UpdateAll_ActiveSkill(f, fx.Owner());
  EventSystemContainer::UpdateAll_ActiveSkill(f, fx.Owner());
  // 4 from the failed passive plus 3 for each of the two casts.
  EXPECT_EQ(fx.Stats(0).CurMana, FP(10));
  EventSystemContainer::Update_BlockAttack(f, fx.Owner());
  const FP share = FP(100) * Fp(0.1);  // a tenth of the maximum, as the fixed-point tenth gives it
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(50) + share);
  EXPECT_EQ(fx.G().PlayerQuestStats[0].Oni_HealByShield, share);
  EXPECT_EQ(fx.Toasts(), (std::vector<std::int32_t>{UpgradeId(10), UpgradeId(12), UpgradeId(12), UpgradeId(37)}));
}

TEST(WeaponUpgrades, TurnAndCastHooksTuneTheTargetEachTime) {
  UpgradeFixture fx;
  fx.AddWeaponEntries({1, 1, 1, 1});
  fx.SetValues(UpgradeId(52), 0, {2.5f});
  fx.SetValues(UpgradeId(55), 0, {0.5f});
  fx.AddUpgrades({52, 55});
  auto& f = fx.F();
  // Starting from 9 shows that the turn start replaces ValueC with 2.5; an addition would give
  // 11.5. The casts do add to ValueD: 1 + 0.5 + 0.5 = 2.
  fx.ActiveEntry().ValueC = FP(9);
  EventSystemContainer::UpdateAll_PlayerTurnStart(f, fx.Owner());
  EXPECT_EQ(fx.ActiveEntry().ValueC, Fp(2.5));
  EventSystemContainer::UpdateAll_ActiveSkill(f, fx.Owner());
  EventSystemContainer::UpdateAll_ActiveSkill(f, fx.Owner());
  EXPECT_EQ(fx.ActiveEntry().ValueD, FP(2));
}

TEST(WeaponUpgrades, ProjectileUpgradeCountsOnlyThePassivesOwnProjectile) {
  UpgradeFixture fx;
  // The passive's ValueC names its projectile, here 7, so the hit by projectile 8 is ignored and
  // does not use up an addition.
  fx.AddWeaponEntries({1}, {0, 0, 7});
  fx.SetValues(UpgradeId(18), 2, {1});
  fx.AddUpgrades({18});
  auto& f = fx.F();
  EventSystemContainer::Update_ProjectileHit(f, fx.Owner(), 8, {});
  EXPECT_EQ(fx.ActiveEntry().ValueA, FP(1));
  for (int i = 0; i < 5; ++i) EventSystemContainer::Update_ProjectileHit(f, fx.Owner(), 7, {});
  // Added at the sums 0, 1 and 2.
  EXPECT_EQ(fx.ActiveEntry().ValueA, FP(4));
}

}  // namespace
}  // namespace bc::sim::upgrade_test
