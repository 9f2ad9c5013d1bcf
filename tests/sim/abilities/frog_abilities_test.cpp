/*
 * Tests the two abilities that bring frog minions into the battle: 31 replaces the nearest normal
 * enemies and 45 makes frogs around the owner. A turn start counts towards ConditionValue and arms
 * the entry; the play-through then runs the show, and the frogs come once its delay is reached.
 * FrogFixture holds the play-through cursor, so single steps and a run to the end can be mixed in
 * one test.
 */
#include <gtest/gtest.h>

#include "sim/minions/minion_frame.h"
#include "sim/sections/section_patterns.h"
#include "tests/sim/abilities/ability_fixture.h"

namespace bc::sim::ally_test {
namespace {

// In fixed point with 65536 raw units to one, 0.4 would be 26214.4; 26216 is about 0.40002.
constexpr std::int64_t kShowDelayRaw = 26216;  // just above 0.4 s

// The tick count to the delay rounds up, because reaching the delay is enough: with a tick of 1000
// raw units, 26216 needs 27 ticks. The cursor is never reset, so a fixture is good for one
// play-through.
class FrogFixture : public AbilityFixture {
 public:
  // Ticks of the running show until its elapsed time reaches the delay.
  int TicksToDelay() { return static_cast<int>((kShowDelayRaw + F().DeltaTime.Raw() - 1) / F().DeltaTime.Raw()); }
  bool Play() { return SectionPatterns::PlaySkillsStepwise(F(), cursor); }
  // Plays on until the play-through has passed every entry; the ticks.
  int PlayToEnd() {
    // Counts the call that ends the play-through as well. A result of 1000 is the cap, which is
    // why tests ask for less than 1000 to prove that the show ended.
    int ticks = 1;
    while (!Play() && ticks < 1000) ++ticks;
    return ticks;
  }
  // Gives the owner the ability k with its numbers (minion row valueB).
  PlayerSkillData& GiveWith(int k, float valueA, float valueB, std::int32_t conditionValue) {
    ValueRow(k).ValueA = valueA;
    ValueRow(k).ValueB = valueB;
    ValueRow(k).ConditionValue = conditionValue;
    // The order matters: the row edits first, then UseTables to bring them into use, then Give,
    // which needs the rows in use.
    UseTables();
    return Give(k);
  }
  void OwnTurnStart() { EventSystemContainer::UpdateAll_PlayerTurnStart(F(), PlayerRef::FromSlot(0)); }
  std::vector<EntityRef> Minions() { return MinionFrame::GetFilterMinion(F()); }
  // Gives the on and off flags of the camera events in the order they were sent, so a test can
  // compare a whole show at once.
  std::vector<bool> Cameras() {
    std::vector<bool> out;
    for (const auto& e : Events<EventAbilityShowCamera>()) out.push_back(e.IsActive);
    return out;
  }
  int Effects(std::int32_t clip) {
    int n = 0;
    for (const auto& e : Events<EventPlayEffect>()) n += e.ClipName == clip ? 1 : 0;
    return n;
  }
  std::int32_t cursor = 0;
};

TEST(FrogAbilityTest, TheNearestNormalEnemiesBecomeFrogsAfterFourTenthsOfASecond) {
  FrogFixture x;
  // ValueA 2 is the number of enemies to replace, ValueB 1 the minion row, and ConditionValue 2
  // the number of own turn starts before the ability fires.
  auto& entry = x.GiveWith(31, 2, 1, 2);
  const EntityRef elite = x.SpawnEnemy(FPVector2(FP::_1, FP::_0), 2);
  const EntityRef boss = x.SpawnEnemy(FPVector2(FP::_0, FP::_1), 3);
  // The elite, the boss and this dying enemy all stand nearer than any candidate, at distances 1,
  // 1 and 0.5. Picking by distance alone would take them first.
  const EntityRef dying = x.SpawnEnemy(FPVector2(FP::_0_50, FP::_0));
  x.Enemy(dying).MEnemyState = EEnemyState::Death;
  const EntityRef farthest = x.SpawnEnemy(FPVector2(FP(9), FP::_0));
  const EntityRef near = x.SpawnEnemy(FPVector2(FP::_2, FP::_0));
  const EntityRef tie = x.SpawnEnemy(FPVector2(-FP::_2, FP::_0));  // as near, later in order
  const EntityRef far = x.SpawnEnemy(FPVector2(FP(5), FP::_0));

  x.OwnTurnStart();
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle) << "fires on every second own turn";
  x.OwnTurnStart();
  EXPECT_EQ(entry.MState, ESkillDataState::OnStart);
  EXPECT_EQ(entry.Tmp_CondValue, FP::_0);

  // Clearing here leaves just the events of the show itself for the camera, spawn and toast checks
  // below.
  x.ClearEvents();
  EXPECT_FALSE(x.Play());
  // The first step already fixes the targets. Distances are 2, 2, 5 and 9, so the two at 2 are
  // taken, and between equals the earlier entity comes first.
  EXPECT_EQ(x.F().ResolveList(entry.ActiveEntityList).ToVector(), (std::vector<EntityRef>{near, tie}));
  EXPECT_EQ(x.Cameras(), std::vector<bool>{true});
  const int delay = x.TicksToDelay();
  // Runs one tick fewer than the delay needs; the Play after the checks is the tick that makes the
  // frogs.
  for (int tick = 1; tick < delay; ++tick) ASSERT_FALSE(x.Play());
  EXPECT_TRUE(x.F().Exists(near)) << "nothing happens before 0.4 s";
  EXPECT_TRUE(x.Minions().empty());
  ASSERT_FALSE(x.Play());
  EXPECT_FALSE(x.F().Exists(near));
  EXPECT_FALSE(x.F().Exists(tie));
  for (const EntityRef e : {elite, boss, dying, farthest, far}) EXPECT_TRUE(x.F().Exists(e));
  const auto frogs = x.Minions();
  ASSERT_EQ(frogs.size(), 2u);
  EXPECT_EQ(x.Position(frogs[0]), FPVector2(FP::_2, FP::_0));
  EXPECT_EQ(x.Position(frogs[1]), FPVector2(-FP::_2, FP::_0));
  for (const EntityRef frog : frogs) {
    const auto& m = x.F().Get<MinionModel>(frog);
    EXPECT_EQ(m.Id, 1);
    EXPECT_EQ(m.MPlayerRef, PlayerRef::FromSlot(0));
    EXPECT_EQ(m.MEntityRef, frog);
    EXPECT_EQ(m.ValueA, FP::_2) << "brought to life from its row";
  }
  const auto spawned = x.Events<EventMinionSpawned>();
  // Two events for each replacement: one for the enemy that goes, with a zero point, and one for
  // the frog, with the place it takes over.
  ASSERT_EQ(spawned.size(), 4u);
  EXPECT_EQ(spawned[0].Entity, near);
  EXPECT_EQ(spawned[0].Point, FPVector2::Zero());
  EXPECT_EQ(spawned[1].Entity, frogs[0]);
  EXPECT_EQ(spawned[1].Point, FPVector2(FP::_2, FP::_0));
  EXPECT_EQ(x.Events<EventAbilityToast>().size(), 2u);
  EXPECT_EQ(x.Effects(3), 2);
  EXPECT_EQ(x.G().CurExp, FP::_0) << "a replaced enemy pays nothing";
  EXPECT_TRUE(x.Events<EventEnemyDeath>().empty());

  x.PlayToEnd();
  EXPECT_EQ(x.Minions().size(), 2u) << "each enemy is replaced once";
  EXPECT_EQ(x.Cameras(), (std::vector<bool>{true, false}));
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);
  EXPECT_EQ(entry.ElapsedTime, FP::_0);
}

TEST(FrogAbilityTest, ASecondRoundWithoutTargetEndsThePickWithoutCameraButTheFirstStillTurns) {
  FrogFixture x;
  // Two replacements are asked for, but there is just one normal enemy; the other is an elite and
  // can't be picked. ConditionValue 1 makes the ability fire on the first own turn start.
  x.GiveWith(31, 2, 1, 1);
  const EntityRef only = x.SpawnEnemy(FPVector2(FP(3), FP::_0));
  x.SpawnEnemy(FPVector2(FP::_1, FP::_0), 2);
  x.OwnTurnStart();
  x.ClearEvents();
  x.PlayToEnd();
  EXPECT_FALSE(x.F().Exists(only));
  ASSERT_EQ(x.Minions().size(), 1u);
  // With a full pick the camera flags are true and then false. Here the pick ends for lack of a
  // target before the camera is switched on, so just the closing false remains.
  EXPECT_EQ(x.Cameras(), std::vector<bool>{false}) << "only the end of the show";
}

TEST(FrogAbilityTest, WithoutAFrogRowTheEnemyIsStillRemoved) {
  FrogFixture x;
  // ValueB 7 matches no minion row. The enemy is removed all the same, no minion takes its place,
  // and the play-through must still end before the cap.
  x.GiveWith(31, 1, 7, 1);  // no such minion
  const EntityRef enemy = x.SpawnEnemy(FPVector2(FP(3), FP::_0));
  x.OwnTurnStart();
  EXPECT_LT(x.PlayToEnd(), 1000);
  EXPECT_FALSE(x.F().Exists(enemy));
  EXPECT_TRUE(x.Minions().empty());
}

TEST(BombFrogAbilityTest, TheIntegerPartOfValueAFrogsAppearWithinThreeOfTheOwner) {
  FrogFixture x;
  // The fraction of ValueA is dropped, so 2.7 makes two frogs and not three. ValueB 2 picks the
  // minion row.
  auto& entry = x.GiveWith(45, 2.7f, 2, 2);
  const FPVector2 owner(FP(4), FP(5));
  x.Position(x.HeroEntity(0)) = owner;
  x.OwnTurnStart();
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);
  x.OwnTurnStart();
  EXPECT_EQ(entry.MState, ESkillDataState::OnStart);
  x.ClearEvents();
  EXPECT_FALSE(x.Play());
  EXPECT_EQ(x.Cameras(), std::vector<bool>{true});
  ASSERT_EQ(x.Events<EventAbilityToast>().size(), 1u);
  EXPECT_EQ(x.Events<EventAbilityToast>()[0].Id, 45);
  const int delay = x.TicksToDelay();
  for (int tick = 1; tick < delay; ++tick) ASSERT_FALSE(x.Play());
  EXPECT_TRUE(x.Minions().empty());
  EXPECT_FALSE(x.Play());
  const auto frogs = x.Minions();
  ASSERT_EQ(frogs.size(), 2u);
  EXPECT_EQ(entry.Tmp_CondValue, FP::_0);
  const auto spawned = x.Events<EventMinionSpawned>();
  // One event for each frog, against two per frog for ability 31, because no enemy is replaced
  // here.
  ASSERT_EQ(spawned.size(), 2u);
  for (std::size_t i = 0; i < frogs.size(); ++i) {
    const FPVector2 at = x.Position(frogs[i]);
    EXPECT_EQ(spawned[i].Point, at);
    // Each axis is checked by itself, so the allowed area is a square: x from 1 to 7 and y from 2
    // to 8. A frog in a corner may be more than 3 away in a straight line.
    EXPECT_LE(FP::FromRaw(std::abs((at.X - owner.X).Raw())), FP(3));
    EXPECT_LE(FP::FromRaw(std::abs((at.Y - owner.Y).Raw())), FP(3));
    const auto& m = x.F().Get<MinionModel>(frogs[i]);
    EXPECT_EQ(m.Id, 2);
    EXPECT_EQ(m.MPlayerRef, PlayerRef::FromSlot(0));
    EXPECT_EQ(m.ValueC, FP::_2);
  }
  EXPECT_EQ(x.Effects(3), 0);
  x.PlayToEnd();
  EXPECT_EQ(x.Minions().size(), 2u);
  EXPECT_EQ(x.Cameras(), (std::vector<bool>{true, false}));
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);
}

TEST(BombFrogAbilityTest, WithoutAFrogRowTheShowStillEnds) {
  FrogFixture x;
  auto& entry = x.GiveWith(45, 2, 7, 1);  // no such minion
  x.OwnTurnStart();
  EXPECT_LT(x.PlayToEnd(), 1000);
  EXPECT_TRUE(x.Minions().empty());
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);
  // Even when no frog could be made, the turn counter must be back at zero, so that the next count
  // starts afresh.
  EXPECT_EQ(entry.Tmp_CondValue, FP::_0);
}

}  // namespace
}  // namespace bc::sim::ally_test
