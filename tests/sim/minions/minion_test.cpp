/*
 * Follows minions from summoning through wandering to their removal, and checks the blast of the
 * bomb frog. Two drivers share the work: MoveSection() runs the travel phase, whose end uses up a
 * section of life and can set the death state, while Tick() runs the minion system, which counts
 * the dead time and removes the entity. Tests that care only about removal set the death state
 * directly and skip the sections.
 */
#include <gtest/gtest.h>

#include "sim/minions/minion_frame.h"
#include "sim/minions/minion_system.h"
#include "sim/state/asset_getter.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"
#include "tests/sim/minions/ally_fixture.h"

namespace bc::sim::ally_test {
namespace {

class MinionFixture : public AllyFixture {
 public:
  // A minion of the row, made the way the summoning abilities make one.
  EntityRef Summon(std::int32_t rowId, FPVector2 at, PlayerRef owner = PlayerRef::FromSlot(0)) {
    // The row and its prototype are dereferenced without a check, so UseTables() must have run and
    // the id must have an asset.
    const auto row = data::TableLoader::GetTable<data::MinionTable>(rowId);
    const auto* prototype = AssetGetter::GetMinionEntityPrototype(F(), row->StringId);
    const EntityRef e = MinionFrame::CreateMinion(F(), *prototype);
    Position(e) = at;
    MinionModel m;
    m.Id = rowId;
    m.MPlayerRef = owner;
    m.MEntityRef = e;
    // Only id, owner and entity are set above. Create() runs on the component stored in the frame,
    // not on the local m, and fills the rest from the row.
    F().Add(e, m).Create(F());
    return e;
  }
  MinionModel& Minion(EntityRef e) { return F().Get<MinionModel>(e); }

  // One move section: its start, `ticks` travel ticks, its end.
  void MoveSection(int ticks = 3) {
    // The start picks the wander point, the updates walk towards it, and the end takes one section
    // off the life.
    MinionFrame::OnInit_MoveSection(F());
    for (int i = 0; i < ticks; ++i) MinionFrame::OnUpdate_MoveSection(F());
    MinionFrame::OnEnd_MoveSection(F());
  }
  void Tick() { MinionSystem().Update(F()); }
};

TEST(MinionTest, CreationFillsFromTheRowAndJoinsTheSpawnList) {
  MinionFixture x;
  x.UseTables();
  const EntityRef e = x.Summon(2, FPVector2(FP(1), FP(2)));
  const auto& m = x.Minion(e);
  EXPECT_EQ(m.CurHealth, FP(20));
  EXPECT_EQ(m.DestroyAnimTime, Tools::ConvertToFP(0.8f));
  EXPECT_EQ(m.ValueA, FP::_1);
  EXPECT_EQ(m.ValueB, Tools::ConvertToFP(1.5f));
  EXPECT_EQ(m.ValueC, FP::_2);
  EXPECT_TRUE(m.IsTargeting);
  EXPECT_EQ(m.MState, EMinionState::Move);
  EXPECT_EQ(x.F().ResolveList(x.G().SpawnMinionList).ToVector(), std::vector<EntityRef>{e});
}

TEST(MinionTest, LivesValueAMoveSectionsAndDiesAtTheEndOfTheLast) {
  struct Case {
    double valueA;
    int livingSections;
  };
  // The life is checked when a section ends, so a ValueA of 0 still lives through one section, the
  // same as 1. From there on the number of sections equals ValueA.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
    SCOPED_TRACE(c.valueA);
    MinionFixture x;
    x.tables.Minion[0].ValueA = static_cast<float>(c.valueA);
    x.UseTables();
    const EntityRef e = x.Summon(1, FPVector2::Zero());
    for (int section = 1; section <= c.livingSections; ++section) {
      // Cleared per section, so a death event is counted in the section that raised it.
      x.ClearEvents();
      x.MoveSection();
      EXPECT_FALSE(x.Events<EventMinionMove>().empty()) << "wanders in section " << section;
      const bool last = section == c.livingSections;
      EXPECT_EQ(x.Minion(e).MState, last ? EMinionState::Death : EMinionState::Move);
      EXPECT_EQ(x.Events<EventMinionDeath>().size(), last ? 1u : 0u);
    }
    x.ClearEvents();
    const FPVector2 at = x.Position(e);
    x.MoveSection();
    EXPECT_TRUE(x.Events<EventMinionMove>().empty()) << "a dead minion stands still";
    EXPECT_EQ(x.Position(e), at);
    EXPECT_TRUE(x.Events<EventMinionIdle>().empty());
  }
}

TEST(MinionTest, WandersTheSameShareOfTheRemainingWayEveryTick) {
  MinionFixture x;
  x.UseTables();
  const FPVector2 start(FP(2), FP(3));
  const EntityRef e = x.Summon(1, start);
  const auto rng = x.F().RNG;
  x.ClearEvents();
  MinionFrame::OnInit_MoveSection(x.F());
  const FPVector2 next = x.Minion(e).MoveNextPoint;
  const FP distance = FPVector2::Distance(start, next);
  // The row's minimum distance is 1; two raw units are allowed for fixed-point rounding of the
  // direction and the length.
  EXPECT_GE(distance, FP::_1 - FP::FromRaw(2));
  EXPECT_LE(distance, FP(6));
  EXPECT_NE(x.F().RNG, rng) << "the point comes from the frame's generator";
  ASSERT_EQ(x.Events<EventPlayEffect>().size(), 1u);
  EXPECT_EQ(x.Events<EventPlayEffect>()[0].ClipName, 11);

  x.G().CharacterMoveTimeScale = FP::_2;  // the travel's own time flows into the wander
  const FP dt = x.F().MoveDeltaTime();
  MinionFrame::OnUpdate_MoveSection(x.F());
  const FPVector2 way = next - start;
  // The step is the way times dt, not a fixed speed: with a way of 3 and a dt of 0.1 it would be
  // 0.3. The row's MoveSpeed does not enter.
  EXPECT_EQ(x.Position(e), start + FPVector2(way.X * dt, way.Y * dt));
  // Counted since the clearing before the start, so the start and the one update together raise
  // two.
  EXPECT_EQ(x.Events<EventMinionMove>().size(), 2u);
}

TEST(MinionTest, AWanderPointWithinATenthOnlyIdles) {
  MinionFixture x;
  // Equal bounds fix the random distance at 0.05, below the tenth under which a minion stays where
  // it is.
  x.tables.Minion[0].MinDistance = 0.05f;
  x.tables.Minion[0].MaxDistance = 0.05f;
  x.UseTables();
  const EntityRef e = x.Summon(1, FPVector2(FP(4), FP::_0));
  MinionFrame::OnInit_MoveSection(x.F());
  x.ClearEvents();
  for (int i = 0; i < 5; ++i) MinionFrame::OnUpdate_MoveSection(x.F());
  EXPECT_EQ(x.Position(e), FPVector2(FP(4), FP::_0));
  EXPECT_EQ(x.Events<EventMinionIdle>().size(), 5u);
  EXPECT_TRUE(x.Events<EventMinionMove>().empty());
}

// Ticks of the minion system after the death until the minion is gone.
int TicksToRemoval(MinionFixture& x, EntityRef e) {
  // Counts from 1. The bound turns a minion that is never removed into -1, a failed comparison
  // instead of an endless loop.
  for (int tick = 1; tick <= 1000; ++tick) {
    x.Tick();
    if (!x.F().Exists(e)) return tick;
  }
  return -1;
}

TEST(MinionTest, RemovedInTheFirstTickItsDeadTimePassesTheDeathLength) {
  for (const double length : {1.5, 0.0}) {
    SCOPED_TRACE(length);
    MinionFixture x;
    x.tables.Minion[0].DieAnimTime = static_cast<float>(length);
    x.tables.Minion[0].ValueA = 1;
    x.UseTables();
    const EntityRef e = x.Summon(1, FPVector2::Zero());
    x.Tick();
    EXPECT_TRUE(x.F().Exists(e)) << "a living minion stays";
    x.MoveSection();
    const std::int64_t limit = Tools::ConvertToFP(static_cast<float>(length)).Raw();
    const std::int64_t step = x.F().DeltaTime.Raw();
    // The dead time must exceed the length, so the division is always followed by one more tick.
    // With 98304 raw units for 1.5 and a step of 1092 that is 90 + 1 = 91; a length of 0 gives 1.
    const int expected = static_cast<int>(limit / step) + 1;  // first k with k * dt > length
    EXPECT_EQ(TicksToRemoval(x, e), expected);
  }
}

TEST(MinionTest, AMinionWithoutKindAssetIsStillRemovedAfterItsDeath) {
  MinionFixture x;
  x.tables.Minion.push_back(MinionRow(9, "MN_000009", 0, 1, 2, 1, 1, 1));
  x.UseTables();
  // Summoned as kind 1, because creation needs a prototype. The id is switched afterwards to a row
  // that has no asset.
  const EntityRef e = x.Summon(1, FPVector2::Zero());
  x.Minion(e).Id = 9;
  x.Minion(e).MState = EMinionState::Death;
  x.Minion(e).DestroyAnimTime = FP::_0;
  x.Tick();
  EXPECT_FALSE(x.F().Exists(e));
}

TEST(MinionTest, BombFrogBlastRollsForEachLivingEnemyInReachAndCreditsTheOwner) {
  MinionFixture x;
  x.UseTables();  // bomb frog: factor 1.5, radius 2
  // Set on slot 0, whose turn it is, while the frog belongs to slot 1: the roll uses one player's
  // stats and the damage is credited to the other.
  x.Stats(0).CriticalRate = FP::_0_50;
  const PlayerRef owner = PlayerRef::FromSlot(1);
  const EntityRef bomb = x.Summon(2, FPVector2(FP(20), FP::_0), owner);
  const EntityRef near1 = x.SpawnEnemy(FPVector2(FP(21), FP::_0));
  const EntityRef dying = x.SpawnEnemy(FPVector2(FP(19), FP::_0));
  x.Enemy(dying).MEnemyState = EEnemyState::Death;
  const EntityRef near2 = x.SpawnEnemy(FPVector2(FP(20), FP(1)));
  const EntityRef far = x.SpawnEnemy(FPVector2(FP(25), FP::_0));
  x.Minion(bomb).MState = EMinionState::Death;
  x.Minion(bomb).DestroyAnimTime = FP::_0;

  // Each living enemy in reach gets its own roll of the current player
  // (slot 0): attack 10, doubled on a critical hit, times the factor.
  auto replay = x.F().RNG;
  std::vector<FP> expected;
  for (int i = 0; i < 2; ++i) {
    // The comparison is inclusive like the one in the battle code. A hit is worth 1.5 * 10 = 15,
    // or 30 when critical.
    const bool critical = replay.NextInclusive() <= FP::_0_50;
    expected.push_back(Tools::ConvertToFP(1.5f) * (FP(10) * (critical ? FP::_2 : FP::_1)));
  }
  x.ClearEvents();
  x.Tick();
  EXPECT_FALSE(x.F().Exists(bomb));
  const auto hits = x.Events<EventEnemyTakeDamage>();
  ASSERT_EQ(hits.size(), 2u);
  // Equal generators mean exactly two draws: the dying enemy and the one 5 units away, beyond the
  // radius of 2, cost none.
  EXPECT_EQ(x.F().RNG, replay);
  FP total;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(hits[i].Damage, expected[i]);
    total += hits[i].Damage;
  }
  EXPECT_EQ(x.Enemy(near1).CurHealth + x.Enemy(near2).CurHealth, FP(200) - total);
  EXPECT_EQ(x.Enemy(far).CurHealth, FP(100));
  EXPECT_EQ(x.G().PlayData[1].DamageAmount, total);
  EXPECT_EQ(x.G().PlayData[0].DamageAmount, FP::_0);
  ASSERT_EQ(x.Events<EventPlayEffect>().size(), 1u);
  EXPECT_EQ(x.Events<EventPlayEffect>()[0].ClipName, 12);
}

TEST(MinionTest, BombFrogBlastWithNothingInReachStillPlaysItsEffect) {
  MinionFixture x;
  x.UseTables();
  const EntityRef frog = x.Summon(1, FPVector2::Zero());
  const EntityRef bomb = x.Summon(2, FPVector2::Zero());
  x.Minion(frog).MState = EMinionState::Death;
  x.Minion(bomb).MState = EMinionState::Death;
  x.Minion(bomb).DestroyAnimTime = FP::_0;
  // Both death lengths are 0, so a single tick has to remove two minions, each by its own kind's
  // rules.
  x.Minion(frog).DestroyAnimTime = FP::_0;
  x.ClearEvents();
  x.Tick();
  EXPECT_FALSE(x.F().Exists(frog));
  EXPECT_FALSE(x.F().Exists(bomb));
  ASSERT_EQ(x.Events<EventPlayEffect>().size(), 1u) << "only the bomb frog blasts";
  EXPECT_EQ(x.Events<EventPlayEffect>()[0].ClipName, 12);
}

}  // namespace
}  // namespace bc::sim::ally_test
