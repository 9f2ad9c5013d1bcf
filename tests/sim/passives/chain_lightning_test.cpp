/*
 * Drives the chain lightning passive through the battle play-through and checks the path, timing,
 * damage and final state of its hops. A normal attack only arms the entry; the hops appear as
 * PlayAll steps the section. PlayAll reads each step's events between PlayStep and EndStep,
 * returns the hops and gathers the damage events in a shared member.
 */
#include <gtest/gtest.h>

#include "sim/skills/event_system_container.h"
#include "tests/sim/passives/passive_fixture.h"

namespace bc::sim::passive_test {
namespace {

const std::vector<EntityRef> kNone;

class ChainLightningTest : public PassiveFixture {
 protected:
  // In these tests ValueB is the number of hops in a round, ValueF the number of rounds, ValueC
  // the seconds between hops and ValueA the share of attack power each hop deals.
  PlayerSkillData& Chain(double hops, double rounds) {
    auto& e = AddPassive(4);
    e.ValueA = Fp(0.5);
    e.ValueB = Fp(hops);
    e.ValueC = Fp(0.1);
    e.ValueF = Fp(rounds);
    e.TotalTime = FP::_0;
    return e;
  }
  void Attack(const std::vector<EntityRef>& hit) {
    EventSystemContainer::UpdateAll_NormalAttack(F(), PlayerRef::FromSlot(0), hit, kNone, kNone);
  }

  // Keeps the tick beside the effect, since the event itself is not asked for one and the tests
  // measure spacing in ticks.
  struct Hop {
    int Frame;
    EventSpawnChainLightningEffect Effect;
  };
  std::vector<Hop> PlayAll() {
    std::vector<Hop> hops;
    // The bound stops a chain that never goes idle from hanging the test; the caller then sees
    // whatever was gathered so far.
    for (int n = 0; n < 600; ++n) {
      const bool done = PlayStep();
      for (const auto& h : Events<EventSpawnChainLightningEffect>()) hops.push_back({F().Number, h});
      for (const auto& d : Events<EventEnemyTakeDamage>()) Damage.push_back(d);
      EndStep();
      if (done) break;
    }
    return hops;
  }
  // Grows with every PlayAll call and is not cleared in between.
  std::vector<EventEnemyTakeDamage> Damage;
  FPVector2 At(EntityRef e) { return F().Get<fw::Transform2D>(e).Position; }
};

TEST_F(ChainLightningTest, TwoRoundsHopNearestFirstAndPauseAboutAFifthOfASecond) {
  auto& e = Chain(3, 2);
  // Listed out of distance order; the chain hops to the nearest each time.
  const EntityRef far = AddEnemy(FPVector2(FP(9), FP::_0));
  const EntityRef near = AddEnemy(FPVector2(FP(3), FP::_0));
  const EntityRef mid = AddEnemy(FPVector2(FP(6), FP::_0));
  // Only the farthest enemy is hit, yet the first hop must go to the nearest one: the hit list
  // triggers the chain but does not choose its targets.
  Attack({far});
  ASSERT_EQ(e.MState, ESkillDataState::OnStart);

  const auto hops = PlayAll();
  ASSERT_EQ(hops.size(), 6u);
  const FPVector2 hero = At(HeroEntity(0));
  // The segments of one round. Indexing with k % 3 makes hop 3 start from the hero again, so a
  // round does not continue from where the last one ended.
  const std::vector<std::pair<FPVector2, FPVector2>> path = {{hero, At(near)}, {At(near), At(mid)}, {At(mid), At(far)}};
  for (std::size_t k = 0; k < hops.size(); ++k) {
    EXPECT_EQ(hops[k].Effect.StartPos, path[k % 3].first) << k;
    EXPECT_EQ(hops[k].Effect.NextPos, path[k % 3].second) << k;
    EXPECT_EQ(hops[k].Effect.ChainTime, Fp(0.1));
  }
  // Hops ValueC (0.1 s, 6 ticks) apart within a round.
  EXPECT_EQ(hops[1].Frame - hops[0].Frame, 6);
  EXPECT_EQ(hops[2].Frame - hops[1].Frame, 6);
  EXPECT_EQ(hops[4].Frame - hops[3].Frame, 6);
  // The next round's first hop: the first tick after a pause past 0.2 s
  // (raw 13106), counting the tick the round ended on.
  EXPECT_EQ(hops[3].Frame - hops[2].Frame, 13);

  // Two rounds of three hops give six damage events of 0.5 * 10 = 5 each.
  ASSERT_EQ(Damage.size(), 6u);
  for (const auto& d : Damage) EXPECT_EQ(d.Damage, Fp(0.5) * FP(10));
  EXPECT_EQ(G().PlayerQuestStats[0].Elec_ChainHitCount, FP(6));
  EXPECT_EQ(e.MState, ESkillDataState::OnIdle);
  EXPECT_EQ(e.WaitingIndex, 0);
  EXPECT_EQ(F().ResolveList(e.ActiveEntityList).Count(), 0);
  EXPECT_EQ(Successes(), 1);
}

TEST_F(ChainLightningTest, ASingleEnemyIsChainedOnceAndAMissStartsNothing) {
  auto& e = Chain(3, 1);
  const EntityRef only = AddEnemy(FPVector2(FP(4), FP(4)));
  AddEnemy(FPVector2(FP(40), FP::_0));  // beyond the chain's reach
  Attack(kNone);
  EXPECT_EQ(e.MState, ESkillDataState::OnIdle);
  Attack({only});
  F().BeginStep(nullptr);
  // Calls the start hook directly, so the target list can be read before any hop uses it up.
  Asset(e).OnStart(F(), e);
  // Three hops are allowed, but an enemy is listed once and the other is out of reach, so the list
  // holds one.
  EXPECT_EQ(F().ResolveList(e.ActiveEntityList).ToVector(), std::vector<EntityRef>{only});
  EXPECT_EQ(e.MState, ESkillDataState::OnRunning);
  ASSERT_EQ(Events<EventMapShowCamera>().size(), 1u);
  EXPECT_TRUE(Events<EventMapShowCamera>()[0].IsActive);
}

TEST_F(ChainLightningTest, NoEnemyInReachEndsAtOnceWithoutHops) {
  auto& e = Chain(3, 2);
  const EntityRef distant = AddEnemy(FPVector2(FP(40), FP::_0));
  // The hit arms the entry even though the enemy is too far to chain to; the search on start then
  // finds nobody and no success is reported.
  Attack({distant});
  EXPECT_TRUE(PlayAll().empty());
  EXPECT_EQ(e.MState, ESkillDataState::OnIdle);
  EXPECT_EQ(Successes(), 0);
}

}  // namespace
}  // namespace bc::sim::passive_test
