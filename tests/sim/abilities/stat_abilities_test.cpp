/*
 * Checks for each of the 51 abilities that it changes exactly the expected stats and nothing else
 * in the stat and buff blocks of both players. A table gives the trigger and the expected change
 * as a function. For each case the blocks are copied, the change is applied to the copy, the real
 * trigger is fired, and the two results are compared as a whole.
 */
#include <functional>

#include <gtest/gtest.h>

#include "tests/sim/abilities/ability_fixture.h"

namespace bc::sim::ally_test {
namespace {

// What sets an ability off in the table below.
enum class Trigger { Initialise, ActiveSkill, OwnTurnStart, PartnersTurnStart };

// Both players' stat and buff blocks, as an ability may change them.
struct Blocks {
  TwoPlayerArray<PlayerWeaponStat> Weapon;
  TwoPlayerArray<PlayerBuffStat> Buff;
  // The defaulted comparison covers all the fields of both blocks for both players, so an
  // unexpected change to any other stat, or to the other player, fails the case too.
  friend bool operator==(const Blocks&, const Blocks&) = default;
};

// Returns copies, so the result keeps its values while the battle goes on.
Blocks Read(AbilityFixture& x) { return {x.G().PlayerWeaponStats, x.G().PlayerBuffStats}; }

// Owner slot 0 at (0, 0), partner slot 1 at (10, 0); ValueA 0.5 and
// ValueB 0.25 unless a case says otherwise. Both heroes have 50 of 100 hit
// points, 0 of 100 mana, attack 10 at rate 1.
TEST(AbilityStatTest, EveryAbilityMakesExactlyItsStatChange) {
  const FP a = Fp(0.5);
  const FP b = Fp(0.25);
  using Change = std::function<void(Blocks&)>;
  struct Case {
    int Ability;
    Trigger When;
    // Works on the copied blocks and never on the battle, so it can be written as plain changes
    // relative to the starting values.
    Change Expect;
    double ValueB = 0.25;
  };
  // Shortens the table: it returns a reference into the copy, so an assignment through it changes
  // the expected blocks.
  const auto W = [](Blocks& s, int slot) -> PlayerWeaponStat& { return s.Weapon[slot]; };
  // From 50 hit points, a gain of 0.5 x 100 ends at the full 100.
  const Change healOwner = [&](Blocks& s) { W(s, 0).CurHealth = FP(100); };
  // Stands for abilities whose effect lies outside these blocks. Abilities 31 and 45, for example,
  // are just armed by the turn start; their frogs come in the play-through, which this test does
  // not run.
  const Change nothing = [](Blocks&) {};
  // Where the maximum health goes up, current health goes up by the same amount: a rate of 1 + 0.5
  // lifts the maximum from 100 to 150 and the health from 50 to 100. Ability 27 gets a ValueB of
  // 10 because the partner stands 10 away and the usual 0.25 would not reach. Abilities 25, 26 and
  // 46 act on slot 1, and 30 heals both players.
  const std::vector<Case> cases = {
      {1, Trigger::Initialise, [&](Blocks& s) { W(s, 0).AttackRate += a; }},
      {2, Trigger::Initialise, [&](Blocks& s) { W(s, 0).AttackRate += a; }},
      {3, Trigger::Initialise, [&](Blocks& s) { W(s, 0).AttackRate += a; }},
      {4, Trigger::Initialise, [&](Blocks& s) { W(s, 0).CriticalRate += a; }},
      {5, Trigger::Initialise, [&](Blocks& s) { W(s, 0).CriticalDamage += a; }},
      {6, Trigger::Initialise, [&](Blocks& s) { W(s, 0).ExecutionRate += a; }},
      {7, Trigger::Initialise, [&](Blocks& s) { W(s, 0).AttackAngle += a; }},
      {8, Trigger::Initialise, [&](Blocks& s) { W(s, 0).AttackAngle += a; }},
      {9, Trigger::Initialise, [&](Blocks& s) { W(s, 0).AttackAngle += a, W(s, 0).ActiveSkillScaleRate += b; }},
      {10, Trigger::Initialise,
       [&](Blocks& s) { W(s, 0).MaxHealthRate += a, W(s, 0).CurHealth = FP(100), W(s, 0).CharacterScaleRate += b; }},
      {11, Trigger::Initialise, [&](Blocks& s) { W(s, 0).MaxHealthRate += a, W(s, 0).CurHealth = FP(100); }},
      {12, Trigger::Initialise,
       [&](Blocks& s) { W(s, 0).MaxHealthRate += a, W(s, 0).CurHealth = FP(100), W(s, 0).CharacterScaleRate += b; }},
      {13, Trigger::Initialise, [&](Blocks& s) { W(s, 0).EnemyEvadeRate += a; }},
      {14, Trigger::Initialise, [&](Blocks& s) { W(s, 0).ProjectileEvadeRate += a; }},
      {15, Trigger::Initialise, [&](Blocks& s) { W(s, 0).CharacterScaleRate += a; }},
      {16, Trigger::Initialise, [&](Blocks& s) { W(s, 0).TurnHpRecoveryRate += a; }},
      {17, Trigger::Initialise, [&](Blocks& s) { W(s, 0).TurnHpRecoveryRate += a; }},
      {18, Trigger::Initialise, [&](Blocks& s) { W(s, 0).TurnHpRecoveryRate += a; }},
      {19, Trigger::Initialise, [&](Blocks& s) { W(s, 0).MoveManaRate += a; }},
      {20, Trigger::Initialise, [&](Blocks& s) { W(s, 0).MoveManaRate += a; }},
      {21, Trigger::Initialise, [&](Blocks& s) { W(s, 0).MaxManaRate -= a; }},
      {22, Trigger::Initialise, [&](Blocks& s) { W(s, 0).MaxDistance += a; }},
      {23, Trigger::Initialise, [&](Blocks& s) { W(s, 0).MaxDistance += a; }},
      {24, Trigger::Initialise, [&](Blocks& s) { W(s, 0).MaxDistance += a; }},
      {25, Trigger::Initialise, [&](Blocks& s) { W(s, 1).AttackRate += a; }},
      {26, Trigger::Initialise, [&](Blocks& s) { W(s, 1).AttackRate += a; }},
      {27, Trigger::PartnersTurnStart, [&](Blocks& s) { s.Buff[1].Buff_AttackRate += a; }, 10},
      {28, Trigger::Initialise, [&](Blocks& s) { W(s, 0).ExpRate += a; }},
      {29, Trigger::Initialise, healOwner},
      {30, Trigger::Initialise, [&](Blocks& s) { W(s, 0).CurHealth = FP(100), W(s, 1).CurHealth = FP(100); }},
      {31, Trigger::OwnTurnStart, nothing},
      {32, Trigger::Initialise, nothing},
      {33, Trigger::Initialise, nothing},
      {34, Trigger::Initialise, [&](Blocks& s) { W(s, 0).CriticalRate += a; }},
      {35, Trigger::ActiveSkill, [&](Blocks& s) { W(s, 0).CurMana += a; }},
      {36, Trigger::Initialise, nothing},
      {37, Trigger::Initialise, [&](Blocks& s) { W(s, 0).ActiveSkillScaleRate += a, W(s, 0).SkillAttackRate += b; }},
      {38, Trigger::Initialise, nothing},
      {39, Trigger::ActiveSkill, [&](Blocks& s) { W(s, 0).AttackRate += a; }},
      {40, Trigger::OwnTurnStart, healOwner},
      // Attack += 0.5 x 100 (read first); then the rate falls by 0.25 and
      // the health with it: 75 maximum, 25 left.
      {41, Trigger::Initialise, [&](Blocks& s) { W(s, 0).Attack += FP(50), W(s, 0).MaxHealthRate -= b, W(s, 0).CurHealth = FP(25); }},
      {42, Trigger::Initialise, [&](Blocks& s) { W(s, 0).MaxHealth += FP(50), W(s, 0).CurHealth = FP(100); }},
      {43, Trigger::Initialise, [&](Blocks& s) { W(s, 0).CriticalDamage += a; }},
      {44, Trigger::Initialise, nothing},
      {45, Trigger::OwnTurnStart, nothing},
      {46, Trigger::OwnTurnStart, [&](Blocks& s) { W(s, 1).CurMana += a; }},
      {47, Trigger::Initialise, [&](Blocks& s) { W(s, 0).AttackAngleRate += a; }},
      {48, Trigger::ActiveSkill, healOwner},
      {49, Trigger::Initialise, [&](Blocks& s) { W(s, 0).EnemyEvadeRate += a, W(s, 0).ProjectileEvadeRate += a; }},
      {50, Trigger::Initialise, [&](Blocks& s) { W(s, 0).BaseAttackRange += a, W(s, 0).AttackAngleRate += b; }},
      {51, Trigger::Initialise, [&](Blocks& s) { W(s, 0).ExecutionRate += a, W(s, 0).AttackRate -= b; }},
  };
  // Stops the test if a row of the table is dropped or added by mistake. It counts the rows but
  // does not look at their ids.
  ASSERT_EQ(cases.size(), 51u);
  for (const Case& c : cases) {
    SCOPED_TRACE(AbilityStringId(c.Ability));
    // A new fixture for each case keeps the stats and table edits of one ability from leaking into
    // the next.
    AbilityFixture x;
    x.ValueRow(c.Ability).ValueB = static_cast<float>(c.ValueB);
    x.UseTables();
    x.Give(c.Ability);
    // The copy is taken after the ability is given but before it is initialised, so the difference
    // found is what initialisation and the trigger did together.
    Blocks expected = Read(x);
    c.Expect(expected);
    // Runs for all cases, also those with a later trigger. An ability that wrongly acted both here
    // and on its trigger would change its stat twice and fail.
    x.Initialise();
    const PlayerRef owner = PlayerRef::FromSlot(0);
    switch (c.When) {
      case Trigger::Initialise: break;
      case Trigger::ActiveSkill: EventSystemContainer::UpdateAll_ActiveSkill(x.F(), owner); break;
      case Trigger::OwnTurnStart: EventSystemContainer::UpdateAll_PlayerTurnStart(x.F(), owner); break;
      case Trigger::PartnersTurnStart:
        // The hook below takes no player, so the partner's turn has to be set in the game state
        // first.
        x.SetTurn(1);
        EventSystemContainer::UpdateAll_EveryTurnStart(x.F());
        break;
    }
    // The blocks are compared through their own operator and are not printed on failure; the trace
    // above tells which ability it was.
    EXPECT_TRUE(Read(x) == expected);
  }
}

}  // namespace
}  // namespace bc::sim::ally_test
