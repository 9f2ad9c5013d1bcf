/*
 * Tests when abilities act: at initialisation, during the stepwise play-through, on a skill cast,
 * at a turn start or on a critical hit. Each test edits rows, puts them in use, gives entries and
 * fires one hook, then compares stats, events and entry state. A timed entry goes from OnStart
 * through OnRunning and OnEnd back to OnIdle, one PlaySkillsStepwise call at a time, and the
 * caller keeps the cursor between calls.
 */
#include <gtest/gtest.h>

#include "sim/enemies/enemy_model_ops.h"
#include "sim/sections/section_patterns.h"
#include "sim/state/tools.h"
#include "tests/sim/abilities/ability_fixture.h"

namespace bc::sim::ally_test {
namespace {

// Runs the stepwise skill play-through of the current player's entries
// until it has passed the last one; the ticks taken.
int PlayThrough(AbilityFixture& x, int limit = 1000) {
  // The cursor lives outside the loop because the play-through continues from it on each tick;
  // resetting it would start again at the first entry.
  std::int32_t cursor = 0;
  for (int tick = 1; tick <= limit; ++tick) {
    if (SectionPatterns::PlaySkillsStepwise(x.F(), cursor)) return tick;
  }
  // Minus one tells a play-through that never finished from any real tick count, which is at least
  // 1.
  return -1;
}

// Ticks of OnRunning until the elapsed time passes `seconds`.
int TicksAbove(AbilityFixture& x, float seconds) {
  // Whole ticks that fit, plus one, because the time must be passed and not just reached. With a
  // tick of 1024 raw units, 1.5 s is 98304 raw: 96 ticks land exactly on it and the 97th goes
  // beyond.
  return static_cast<int>(Tools::ConvertToFP(seconds).Raw() / x.F().DeltaTime.Raw()) + 1;
}

TEST(TimedStatAbilityTest, WithoutTotalTimeTheStatComesAtInitialisation) {
  AbilityFixture x;
  x.UseTables();
  auto& entry = x.Give(1);
  x.Initialise();
  EXPECT_EQ(x.Stats(0).AttackRate, FP::_1 + Fp(0.5));
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);
  EXPECT_EQ(PlayThrough(x), 1) << "an idle entry is passed at once";
}

TEST(TimedStatAbilityTest, WithTotalTimeThePlayThroughAddsItAndHoldsTheEntryForThatTime) {
  // The steps are traced by hand: one call for OnStart, which adds the stat, then the running
  // ticks, one call for OnEnd, and a last one that finds the entry idle and reports the end.
  AbilityFixture x;
  x.AbilityRow(1).TotalTime = 1.5f;
  x.UseTables();
  auto& entry = x.Give(1);
  x.Initialise();
  EXPECT_EQ(x.Stats(0).AttackRate, FP::_1) << "waits for the play-through";
  EXPECT_EQ(entry.MState, ESkillDataState::OnStart);

  std::int32_t cursor = 0;
  EXPECT_FALSE(SectionPatterns::PlaySkillsStepwise(x.F(), cursor));  // OnStart
  EXPECT_EQ(x.Stats(0).AttackRate, FP::_1 + Fp(0.5));
  EXPECT_EQ(entry.MState, ESkillDataState::OnRunning);
  const int running = TicksAbove(x, 1.5f);
  // Stops one tick short of the count, so the call after the loop is the one that passes 1.5 s and
  // moves the entry to OnEnd.
  for (int i = 1; i < running; ++i) {
    ASSERT_FALSE(SectionPatterns::PlaySkillsStepwise(x.F(), cursor));
    ASSERT_EQ(entry.MState, ESkillDataState::OnRunning) << "tick " << i;
  }
  EXPECT_FALSE(SectionPatterns::PlaySkillsStepwise(x.F(), cursor));
  EXPECT_EQ(entry.MState, ESkillDataState::OnEnd);
  EXPECT_FALSE(SectionPatterns::PlaySkillsStepwise(x.F(), cursor));  // OnEnd
  EXPECT_EQ(entry.MState, ESkillDataState::OnIdle);
  EXPECT_TRUE(SectionPatterns::PlaySkillsStepwise(x.F(), cursor));
  EXPECT_EQ(x.Stats(0).AttackRate, FP::_1 + Fp(0.5)) << "added once, never taken back";
}

TEST(TimedStatAbilityTest, TheLateRecoveryAbilityAddsOnlyWhenTheShowEnds) {
  AbilityFixture x;
  x.AbilityRow(18).TotalTime = 0.5f;
  x.UseTables();
  x.Give(18);
  x.Initialise();
  std::int32_t cursor = 0;
  // Leaves the loop on the tick that adds the rate; the limit of 1000 keeps a rate that never
  // comes from hanging the test.
  for (int tick = 0; tick < 1000 && x.Stats(0).TurnHpRecoveryRate == FP::_0; ++tick) {
    const auto state = x.F().Get<PlayerSkillData>(x.F().Get<PlayerSkill>(x.G().PlayerSkillArray[0]).Entries(x.F())[0]).MState;
    ASSERT_NE(state, ESkillDataState::OnIdle) << "added before the entry is idle again";
    SectionPatterns::PlaySkillsStepwise(x.F(), cursor);
  }
  EXPECT_EQ(x.Stats(0).TurnHpRecoveryRate, Fp(0.5));
  // The very next call reports the end, so the tick that added the rate also left nothing more to
  // play for this entry.
  EXPECT_TRUE(SectionPatterns::PlaySkillsStepwise(x.F(), cursor));
}

TEST(ActiveSkillAbilityTest, StackingAttackStopsAfterConditionValueCastsButStillToasts) {
  AbilityFixture x;
  // Three casts add 0.5 each, so the rate stops at 1 + 1.5 = 2.5. Casts four and five add nothing
  // but still send their toast, which makes five toasts.
  x.ValueRow(39).ConditionValue = 3;
  x.UseTables();
  x.Give(39);
  x.Initialise();
  for (int cast = 1; cast <= 5; ++cast) EventSystemContainer::UpdateAll_ActiveSkill(x.F(), PlayerRef::FromSlot(0));
  EXPECT_EQ(x.Stats(0).AttackRate, FP::_1 + Fp(1.5));
  ASSERT_EQ(x.Events<EventAbilityToast>().size(), 5u);
  EXPECT_EQ(x.Events<EventAbilityToast>()[4].Id, 39);
}

TEST(ActiveSkillAbilityTest, WithoutItsAbilityRowAToastingHookDoesNothing) {
  AbilityFixture x;
  x.UseTables();
  x.Give(35);
  x.Give(48);
  // The entries are made while the rows exist, and just the ability rows are removed afterwards.
  // The value rows stay, so the missing ability row alone has to stop mana, healing and toast.
  x.tables.Ability.clear();
  x.UseTables();
  EventSystemContainer::UpdateAll_ActiveSkill(x.F(), PlayerRef::FromSlot(0));
  EXPECT_EQ(x.Stats(0).CurMana, FP::_0);
  EXPECT_EQ(x.Stats(0).CurHealth, FP(50));
  EXPECT_TRUE(x.Events<EventAbilityToast>().empty());
}

TEST(TurnStartAbilityTest, ADeadOwnerNeitherHealsNorGivesMana) {
  AbilityFixture x;
  x.UseTables();
  // Ability 40 would heal the owner and 46 would give mana to the partner, which is why health is
  // read from slot 0 and mana from slot 1.
  x.Give(40);
  x.Give(46);
  x.Hero(0).MCharacterState = ECharacterState::Death;
  EventSystemContainer::UpdateAll_PlayerTurnStart(x.F(), PlayerRef::FromSlot(0));
  EXPECT_EQ(x.Stats(0).CurHealth, FP(50));
  EXPECT_EQ(x.Stats(1).CurMana, FP::_0);
  EXPECT_TRUE(x.Events<EventAbilityToast>().empty());
}

TEST(TargetTuningAbilityTest, TunesTheOwnersTargetEntryAddingToAOrReplacingB) {
  AbilityFixture x;
  x.AbilityRow(32).TargetId = "CA_000001";
  x.AbilityRow(33).TargetId = "CA_000001";
  x.ValueRow(33).ValueA = 2;
  x.UseTables();
  auto& target = x.Give(1);
  x.Give(32);
  x.Give(32);
  x.Give(33);
  // Initialisation runs in list order: the target first (ValueA 0.5 added
  // to the attack rate), then the tunings.
  x.Initialise();
  // The target starts with ValueA 0.5 and each of the two entries of ability 32 adds its own 0.5,
  // giving 1.5. Ability 33 writes its ValueA of 2 over the target's ValueB; adding it to the old
  // 0.25 would give 2.25.
  EXPECT_EQ(target.ValueA, Fp(1.5));
  EXPECT_EQ(target.ValueB, FP::_2);
}

TEST(TargetTuningAbilityTest, AnOwnerWithoutTheTargetEntryChangesNothing) {
  AbilityFixture x;
  x.AbilityRow(32).TargetId = "CA_000001";
  x.UseTables();
  // Slot 1 gets the entry that ability 32 names as its target, while slot 0 holds just the tuning.
  // The 0.5 must survive, so the search for the target may not cross over to the other player.
  auto& other = x.Give(1, 1);  // the partner's entry is not the owner's
  x.Give(32);
  x.Initialise();
  EXPECT_EQ(other.ValueA, Fp(0.5));
}

TEST(SupportAuraTest, ActsOnThePartnersTurnUpToExactlyItsDistance) {
  struct Case {
    const char* name;
    int turn;
    FP partnerX;
    bool ownerDead;
    bool acts;
  };
  // The distance limit is inclusive. One unit is 65536 raw, so 4 raw units more than 3 is a step
  // of about 0.00006, enough to put the partner out of reach.
  const Case cases[] = {
      {"at exactly ValueB", 1, FP(3), false, true},
      {"nearer", 1, FP::_1, false, true},
      {"just farther", 1, FP(3) + FP::FromRaw(4), false, false},
      {"the owner's own turn", 0, FP::_1, false, false},
      {"a dead owner", 1, FP::_1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AbilityFixture x;
    x.ValueRow(27).ValueB = 3;
    x.UseTables();
    auto& entry = x.Give(27);
    // A value other than zero is planted so that the reset can be seen: it becomes 0 when the aura
    // acts and stays 5 when it doesn't.
    entry.Tmp_CondValue = FP(5);
    x.Position(x.HeroEntity(1)) = FPVector2(c.partnerX, FP::_0);
    x.Hero(0).MCharacterState = c.ownerDead ? ECharacterState::Death : ECharacterState::Idle;
    x.SetTurn(c.turn);
    EventSystemContainer::UpdateAll_EveryTurnStart(x.F());
    EXPECT_EQ(x.G().PlayerBuffStats[1].Buff_AttackRate, c.acts ? Fp(0.5) : FP::_0);
    // The aura helps the partner alone; the owner's own buff must stay at zero in all the cases.
    EXPECT_EQ(x.G().PlayerBuffStats[0].Buff_AttackRate, FP::_0);
    EXPECT_EQ(entry.Tmp_CondValue, c.acts ? FP::_0 : FP(5));
    const auto effects = x.Events<EventSpawnAbilityEffect>();
    ASSERT_EQ(effects.size(), c.acts ? 1u : 0u);
    if (c.acts) {
      EXPECT_EQ(effects[0].AbilityId.View(), "CA_000027");
      EXPECT_EQ(effects[0].CharacterEntityRef, x.HeroEntity(0));
    }
  }
}

TEST(CriticalWaveTest, ACriticalHitStrikesEveryEnemyInTheWaveWithAPlainHit) {
  AbilityFixture x;
  x.ValueRow(36).ValueA = 2;
  x.ValueRow(36).ValueB = 3;
  x.UseTables();
  x.Give(36, 1);  // the partner's wave
  x.SetTurn(1);   // rides on the partner's critical hits
  x.Stats(1).AttackRate = Fp(1.5);
  // The wave starts at the enemy hit, at x = 20, with ValueB 3 as its radius. The enemy at 22 is 2
  // away and is struck, the one at 24 is 4 away and is not.
  const EntityRef hit = x.SpawnEnemy(FPVector2(FP(20), FP::_0), 1, FP(1000));
  const EntityRef near = x.SpawnEnemy(FPVector2(FP(22), FP::_0), 3, FP(1000));
  const EntityRef far = x.SpawnEnemy(FPVector2(FP(24), FP::_0), 1, FP(1000));
  DamageInfo critical;
  critical.IsCritical = true;
  critical.DamageValue = FP(100);
  EnemyModelOps::TakeDamage(x.F(), hit, critical, PlayerRef::FromSlot(1), x.HeroEntity(1));

  const auto waves = x.Events<EventSpawnCriticalWaveEffect>();
  // The wave strikes the first enemy again. If those hits counted as critical, they would set off
  // further waves and more than one event would be seen.
  ASSERT_EQ(waves.size(), 1u) << "the wave's own hits are not critical";
  EXPECT_EQ(waves[0].SpawnPos, FPVector2(FP(20), FP::_0));
  EXPECT_EQ(waves[0].Radius, FP(3));
  const FP wave = FP(30);  // attack 10 x rate 1.5 x ValueA 2
  // The enemy hit takes both blows, 1000 - 100 - 30 = 870, and the near one just the wave, 970.
  // The player's damage total counts all three: 100 + 30 + 30 = 160.
  EXPECT_EQ(x.Enemy(hit).CurHealth, FP(1000) - FP(100) - wave);
  EXPECT_EQ(x.Enemy(near).CurHealth, FP(1000) - wave);
  EXPECT_EQ(x.Enemy(far).CurHealth, FP(1000));
  EXPECT_EQ(x.G().PlayData[1].DamageAmount, FP(100) + wave + wave);
}

}  // namespace
}  // namespace bc::sim::ally_test
