/*
 * Checks how StatusOps adds, refreshes and ends statuses on heroes and enemies, and how the
 * affected stats follow. A test gives an entry by id, turn count and value, triggers turn ends by
 * hand, and reads back the holder's list, a stat or the raised events. An end that counts for a
 * kind takes one from the entry's count, and the entry leaves when the count is exactly zero. For
 * some kinds the current player and the skill-attack flag decide whether an end counts, so tests
 * set those first.
 */
#include <gtest/gtest.h>

#include "sim/sections/section_components.h"
#include "sim/state/events.h"
#include "sim/statuses/status_ops.h"
#include "tests/sim/statuses/family_fixture.h"

namespace bc::sim::family_test {
namespace {

class StatusesTest : public ::testing::Test {
 protected:
  StatusesTest() {
    Rows rows;
    // Rows 1 to 6 match the fixture's status assets. Row 8 names a path where no asset exists, and
    // id 7 is left for tests that supply their own rows.
    for (int k = 1; k <= 6; ++k) rows.Status.push_back(StatusRow(k, "S_00000" + std::to_string(k)));
    rows.Status.push_back(StatusRow(8, "NoSuchKind"));
    fx.UseRows(rows);
  }

  // One turn end for the holder's statuses.
  void TurnEnd(EntityRef holder) { StatusOps::UpdateTurnEnd(fx.F(), holder); }
  std::vector<EventSetStatus_Stun> Stuns() { return fx.Events<EventSetStatus_Stun>(); }

  FamilyFixture fx;
};

TEST_F(StatusesTest, StunOfTwoTurnsEndsAtTheSecondTurnEnd) {
  const EntityRef enemy = fx.AddEnemy(FPVector2(FP(3), FP::_0));
  StatusOps::AddEnemyStatus(fx.F(), enemy, FP(1), FP(2), FP::_0);
  ASSERT_EQ(Stuns().size(), 1u);
  EXPECT_TRUE(Stuns()[0].IsActivate);
  EXPECT_EQ(Stuns()[0].TargetEntityRef, enemy);
  EXPECT_TRUE(StatusOps::IsContainStatus(fx.F(), enemy, data::EStatusType::Stun));

  TurnEnd(enemy);
  EXPECT_TRUE(StatusOps::IsContainStatus(fx.F(), enemy, data::EStatusType::Stun));
  EXPECT_EQ(fx.Statuses(enemy)[0].Turn, FP(1));
  // The total is still one: a turn end that only lowers the count raises no event. Events come
  // when the stun is added and when it ends.
  EXPECT_EQ(Stuns().size(), 1u);

  TurnEnd(enemy);
  EXPECT_FALSE(StatusOps::IsContainStatus(fx.F(), enemy, data::EStatusType::Stun));
  ASSERT_EQ(Stuns().size(), 2u);
  EXPECT_FALSE(Stuns()[1].IsActivate);
}

TEST_F(StatusesTest, StunThatNeverReachesExactlyZeroStays) {
  // The count is lowered first and then compared with zero. Starting at 0 it runs -1, -2, -3; at
  // -1 it runs -2, -3, -4; at 1.5 it runs 0.5, -0.5, -1.5. None of them lands on zero, so the stun
  // stays.
  for (const FP turn : {FP::_0, FP::Minus_1, Fp(1.5)}) {
    const EntityRef enemy = fx.AddEnemy(FPVector2(FP(3), FP::_0));
    StatusOps::AddEnemyStatus(fx.F(), enemy, FP(1), turn, FP::_0);
    for (int i = 0; i < 3; ++i) TurnEnd(enemy);
    EXPECT_TRUE(StatusOps::IsContainStatus(fx.F(), enemy, data::EStatusType::Stun)) << turn.ToString();
  }
}

TEST_F(StatusesTest, BossRefusesAStunButTakesOtherKinds) {
  const EntityRef boss = fx.AddEnemy(FPVector2(FP(3), FP::_0), FP::_0_50, true);
  StatusOps::AddEnemyStatus(fx.F(), boss, FP(1), FP(2), FP::_0);
  EXPECT_TRUE(fx.Statuses(boss).empty());
  EXPECT_TRUE(Stuns().empty());
  // Kind 6 raises the damage-taken rate as soon as it is added: 0 + 0.5. This shows that the
  // refusal concerns the stun and not every status on a boss.
  StatusOps::AddEnemyStatus(fx.F(), boss, FP(6), FP(1), Fp(0.5));
  ASSERT_EQ(fx.Statuses(boss).size(), 1u);
  EXPECT_EQ(fx.F().Get<EnemyModel>(boss).DamageRecievedRate, Fp(0.5));
}

TEST_F(StatusesTest, UnknownRowOrAssetAddsNothingOrIsPassedOver) {
  const EntityRef enemy = fx.AddEnemy(FPVector2(FP(3), FP::_0));
  // Without a row nothing is added.
  StatusOps::AddEnemyStatus(fx.F(), enemy, FP(99), FP(2), FP::_0);
  EXPECT_TRUE(fx.Statuses(enemy).empty());
  StatusOps::AddEnemyStatus(fx.F(), enemy, FP(8), FP(1), FP::_0);  // row without an asset
  TurnEnd(enemy);
  ASSERT_EQ(fx.Statuses(enemy).size(), 1u);
  // The entry exists because its row does, but without an asset the turn end passes it over, and
  // its count of 1 is not lowered.
  EXPECT_EQ(fx.Statuses(enemy)[0].Turn, FP(1));
}

TEST_F(StatusesTest, ManaPerTurnTicksOnlyAtTheEndOfTheOtherPlayersTurn) {
  const EntityRef hero = fx.HeroEntity(1);
  StatusOps::AddCharacterStatus(fx.F(), hero, FP(3), FP(2), Fp(0.1), fx.HeroEntity(0));
  fx.G().PlayerTurn = 1;  // the holder's own turn ends: nothing
  TurnEnd(hero);
  EXPECT_EQ(fx.Stats(1).CurMana, FP::_0);
  // An end that does not count for this kind leaves the turn count alone too, so two turns mean
  // two ends of the partner's turn.
  EXPECT_EQ(fx.Statuses(hero)[0].Turn, FP(2));

  fx.G().PlayerTurn = 0;  // the partner's turn ends: mana before the holder's turn
  TurnEnd(hero);
  // One tick gives a tenth of the maximum of 100. The raw value of 0.1 is 6554, and 6554 * 100 =
  // 655400 is slightly more than the raw 655360 of FP(10), so the expected value is built from the
  // raw number.
  EXPECT_EQ(fx.Stats(1).CurMana, FP::FromRaw(Fp(0.1).Raw() * 100));
  fx.G().PlayerTurn = 1;
  TurnEnd(hero);
  fx.G().PlayerTurn = 0;
  TurnEnd(hero);
  // The last tick still pays out before the entry leaves the list.
  EXPECT_EQ(fx.Stats(1).CurMana, FP::FromRaw(Fp(0.1).Raw() * 200));
  EXPECT_TRUE(fx.Statuses(hero).empty());
}

// Two entries of one kind with different values and turns: each takes back
// exactly its own change when its count ends, whichever ends first.
TEST_F(StatusesTest, TwoEntriesOfOneKindRestoreTheStatsExactly) {
  struct Case {
    int kind;
    bool enemy;
  };
  // Kinds 4 and 5 act on a hero's AttackRate, kind 6 on an enemy's DamageRecievedRate.
  for (const Case c : {Case{4, false}, Case{5, false}, Case{6, true}}) {
    // A new fixture for each case keeps entries and stats of one kind out of the next. It needs
    // its own UseRows call only to state the rows it relies on.
    FamilyFixture local;
    Rows rows;
    for (int k = 1; k <= 6; ++k) rows.Status.push_back(StatusRow(k, "S_00000" + std::to_string(k)));
    local.UseRows(rows);
    const EntityRef holder = c.enemy ? local.AddEnemy(FPVector2(FP(3), FP::_0)) : local.HeroEntity(0);
    auto stat = [&]() { return c.enemy ? local.F().Get<EnemyModel>(holder).DamageRecievedRate : local.Stats(0).AttackRate; };
    auto give = [&](FP turn, FP value) {
      if (c.enemy) StatusOps::AddEnemyStatus(local.F(), holder, FP(c.kind), turn, value);
      else StatusOps::AddCharacterStatus(local.F(), holder, FP(c.kind), turn, value, local.HeroEntity(1));
    };
    const FP start = stat();
    // Both values are exact in fixed point, so equality holds without a tolerance. The stat goes
    // from start + 0.75 to start + 0.5 after the first end and back to start after the third,
    // while the counts 1 and 3 become 0 and 2, then 1, then 0.
    give(FP(1), Fp(0.25));  // the earlier entry ends first
    give(FP(3), Fp(0.5));
    EXPECT_EQ(stat(), start + Fp(0.25) + Fp(0.5)) << c.kind;

    StatusOps::UpdateTurnEnd(local.F(), holder);
    ASSERT_EQ(local.Statuses(holder).size(), 1u) << c.kind;
    EXPECT_EQ(local.Statuses(holder)[0].Value, Fp(0.5)) << c.kind;
    EXPECT_EQ(local.Statuses(holder)[0].Turn, FP(2)) << c.kind;
    EXPECT_EQ(stat(), start + Fp(0.5)) << c.kind;

    StatusOps::UpdateTurnEnd(local.F(), holder);
    StatusOps::UpdateTurnEnd(local.F(), holder);
    EXPECT_TRUE(local.Statuses(holder).empty()) << c.kind;
    EXPECT_EQ(stat(), start) << c.kind;
  }
}

TEST_F(StatusesTest, TwoStunsOnOneEnemyEndOneAfterTheOther) {
  const EntityRef enemy = fx.AddEnemy(FPVector2(FP(3), FP::_0));
  StatusOps::AddEnemyStatus(fx.F(), enemy, FP(1), FP(1), FP::_0);
  StatusOps::AddEnemyStatus(fx.F(), enemy, FP(1), FP(2), FP::_0);
  TurnEnd(enemy);
  // The end of the first stun must not take the second with it: the counts 1 and 2 become 0 and 1,
  // and one entry is left.
  ASSERT_EQ(fx.Statuses(enemy).size(), 1u);
  EXPECT_EQ(fx.Statuses(enemy)[0].Turn, FP(1));
  TurnEnd(enemy);
  EXPECT_FALSE(StatusOps::IsContainStatus(fx.F(), enemy, data::EStatusType::Stun));
}

TEST_F(StatusesTest, NoDuplicateKindRefreshesTheEntryOfTheSameGiver) {
  Rows rows;
  rows.Status.push_back(StatusRow(7, "S_000004", false));  // an attack boost that refreshes
  fx.UseRows(rows);
  const EntityRef hero = fx.HeroEntity(0);
  const FP start = fx.Stats(0).AttackRate;
  StatusOps::AddCharacterStatus(fx.F(), hero, FP(7), FP(1), Fp(0.2), fx.HeroEntity(1));
  // Same kind, same giver: the entry takes the new count and value. Stacking would give two
  // entries and a stat of start + 0.6.
  StatusOps::AddCharacterStatus(fx.F(), hero, FP(7), FP(3), Fp(0.4), fx.HeroEntity(1));
  ASSERT_EQ(fx.Statuses(hero).size(), 1u);
  EXPECT_EQ(fx.Statuses(hero)[0].Turn, FP(3));
  // No second OnAdded: the stat moves from the old value to the new one.
  EXPECT_EQ(fx.Stats(0).AttackRate, start + Fp(0.4));
  // Here the giver is the hero itself, so no entry matches and a second one is added.
  StatusOps::AddCharacterStatus(fx.F(), hero, FP(7), FP(1), Fp(0.2), fx.HeroEntity(0));
  EXPECT_EQ(fx.Statuses(hero).size(), 2u);
}

TEST_F(StatusesTest, NoDuplicateKindIsFoundByTheWholePartOfTheGivenId) {
  Rows rows;
  rows.Status.push_back(StatusRow(7, "S_000004", false));
  fx.UseRows(rows);
  const EntityRef hero = fx.HeroEntity(0);
  const FP start = fx.Stats(0).AttackRate;
  StatusOps::AddCharacterStatus(fx.F(), hero, FP(7), FP(1), Fp(0.2), fx.HeroEntity(1));
  // An id with a fraction names the same kind, so the entry is refreshed.
  StatusOps::AddCharacterStatus(fx.F(), hero, Fp(7.5), FP(3), Fp(0.2), fx.HeroEntity(1));
  ASSERT_EQ(fx.Statuses(hero).size(), 1u);
  EXPECT_EQ(fx.Statuses(hero)[0].Idx, 7);
  EXPECT_EQ(fx.Statuses(hero)[0].Turn, FP(3));
  EXPECT_EQ(fx.Stats(0).AttackRate, start + Fp(0.2));
}

TEST_F(StatusesTest, RefreshingANonStackingBoostWithANewValueKeepsTheStatInStepWithTheEntry) {
  struct Case {
    const char* kind;
    bool skillRate;
  };
  for (const Case c : {Case{"S_000002", true}, Case{"S_000004", false}, Case{"S_000005", false}}) {
    FamilyFixture local;
    Rows rows;
    rows.Status.push_back(StatusRow(7, c.kind, false));
    local.UseRows(rows);
    const EntityRef hero = local.HeroEntity(0);
    auto stat = [&]() { return c.skillRate ? local.Stats(0).SkillAttackRate : local.Stats(0).AttackRate; };
    const FP start = stat();
    StatusOps::AddCharacterStatus(local.F(), hero, FP(7), FP(1), Fp(0.2), local.HeroEntity(1));
    // The stat must move by the difference, 0.5 - 0.2. If only the entry changed, its end would
    // take back 0.5 from a boost of 0.2 and leave the stat below its start.
    StatusOps::AddCharacterStatus(local.F(), hero, FP(7), FP(1), Fp(0.5), local.HeroEntity(1));
    ASSERT_EQ(local.Statuses(hero).size(), 1u) << c.kind;
    EXPECT_EQ(local.Statuses(hero)[0].Value, Fp(0.5)) << c.kind;
    EXPECT_EQ(stat(), start + Fp(0.5)) << c.kind;

    // Ending the entry takes back exactly what the holder has.
    local.G().PlayerTurn = 0;
    local.F().Section<BattleSectionComponent>().IsSkillAttackEnd = true;
    StatusOps::UpdateTurnEnd(local.F(), hero);
    EXPECT_TRUE(local.Statuses(hero).empty()) << c.kind;
    EXPECT_EQ(stat(), start) << c.kind;
  }
}

TEST_F(StatusesTest, SkillAttackBoostEndsOnlyAfterTheHoldersSkillAttack) {
  const EntityRef hero = fx.HeroEntity(0);
  const FP start = fx.Stats(0).SkillAttackRate;
  StatusOps::AddCharacterStatus(fx.F(), hero, FP(2), FP(1), Fp(0.3), fx.HeroEntity(1));
  EXPECT_EQ(fx.Stats(0).SkillAttackRate, start + Fp(0.3));
  auto& battle = fx.F().Section<BattleSectionComponent>();
  fx.G().PlayerTurn = 0;
  // The count is 1, yet three ends do not remove the entry: without a skill attack they are not
  // counted.
  for (int i = 0; i < 3; ++i) TurnEnd(hero);  // no skill cast
  EXPECT_EQ(fx.Statuses(hero).size(), 1u);
  fx.G().PlayerTurn = 1;
  battle.IsSkillAttackEnd = true;  // the partner's cast does not count
  TurnEnd(hero);
  EXPECT_EQ(fx.Statuses(hero).size(), 1u);
  // The flag is still set from the partner's turn, so the current player is the only thing that
  // changes, and this end counts.
  fx.G().PlayerTurn = 0;
  TurnEnd(hero);
  EXPECT_TRUE(fx.Statuses(hero).empty());
  EXPECT_EQ(fx.Stats(0).SkillAttackRate, start);
}

TEST_F(StatusesTest, KindOnTheOtherHolderTypeChangesNoStatAndStays) {
  const EntityRef enemy = fx.AddEnemy(FPVector2(FP(3), FP::_0));
  const FP attackRate0 = fx.Stats(0).AttackRate;
  // Kind 4 is a hero's attack boost. On an enemy the entry is stored, but it changes no stat and
  // its turn end does not remove it.
  StatusOps::AddEnemyStatus(fx.F(), enemy, FP(4), FP(1), Fp(0.5));
  TurnEnd(enemy);
  EXPECT_EQ(fx.Statuses(enemy).size(), 1u);
  EXPECT_EQ(fx.Stats(0).AttackRate, attackRate0);
  // The reverse case, a stun on a hero, given by no one. The entry stays after its single turn.
  StatusOps::AddCharacterStatus(fx.F(), fx.HeroEntity(0), FP(1), FP(1), FP::_0, EntityRef::None());
  TurnEnd(fx.HeroEntity(0));
  EXPECT_EQ(fx.Statuses(fx.HeroEntity(0)).size(), 1u);
  EXPECT_EQ(Stuns().size(), 2u);  // the stun kind still raises both events
}

}  // namespace
}  // namespace bc::sim::family_test
