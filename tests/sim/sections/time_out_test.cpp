/*
 * Checks what happens when a player's turn timer runs out: the damage, the shrinking turn time and
 * the sections that follow. The tests reach the control section, set its timer to zero and step
 * once, which enters the time-out section. The penalty count and turn time are kept per player in
 * the globals, so they build up over turns until a launch resets them. A penalty that kills the
 * hero cuts the time-out short and ends the turn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/state/tools.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim::testing {
namespace {

using S = EGameTurnSection;

// With these values the nth time-out in a row leaves 15 - 3 * (n - 1) seconds, but never under 5.
// The fifth would give 3 and is raised to 5.
ModeTurnTimes Mode(float penaltyDamage) {
  ModeTurnTimes m;
  m.TurnMaxTime = FP(15);
  m.PenaltyStartCount = FP(2);
  m.PenaltyTime = FP(3);
  m.TurnMinTime = FP(5);
  m.PeneltyDamageAmount = Tools::ConvertToFP(penaltyDamage);
  return m;
}

// Runs the current control section out at once.
void RunTimerOut(TurnFixture& t) {
  // A failed ASSERT returns only from this helper; the calling test carries on.
  ASSERT_EQ(t.Section(), S::ControlSection);
  t.F().Section<ControlSectionComponent>().CurTurnTimer = FP::_0;
  t.Step();
}

TEST(TimeOut, TurnTimeShrinksFromThePenaltyStartAndIsRestoredOnceAtTheNextLaunch) {
  TurnFixture t;
  t.sectionRules->mode = Mode(0.05f);
  t.G().PlayData[1].IsDead = true;  // slot 0 plays every turn
  t.StepUntil(S::ControlSection);

  std::vector<FP> turnTimes;
  for (int n = 0; n < 5; ++n) {
    RunTimerOut(t);
    EXPECT_EQ(t.Section(), S::TimeOutSection);
    EXPECT_FALSE(t.G().IsCanControl);
    EXPECT_EQ(t.Raised<EventTurnTimeout>().size(), 1u);
    turnTimes.push_back(t.G().PlayerTurnTime[0]);
    // The effect second, then the move and battle sections are skipped.
    std::vector<S> after;
    while (t.Section() != S::ControlSection) {
      t.Step();
      // Only changes of section are stored, so a section that lasts many ticks appears once.
      if (after.empty() || after.back() != t.Section()) after.push_back(t.Section());
    }
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0], S::TimeOutSection);
    EXPECT_EQ(after[1], S::EnemyBattleSection);
    EXPECT_EQ(t.F().Section<ControlSectionComponent>().CurTurnTimer, turnTimes.back()) << "the next turn runs on the shortened time";
  }
  EXPECT_EQ(turnTimes, (std::vector<FP>{FP(15), FP(12), FP(9), FP(6), FP(5)}));
  // Each time-out costs 5 percent of 100 health, so the hero survives all five. Both sides use the
  // same conversion to fixed point, which lets them be compared exactly.
  EXPECT_EQ(t.battleRules->damage, std::vector<FP>(5, Tools::ConvertToFP(0.05f) * FP(100)));

  t.Launch();
  EXPECT_EQ(t.G().PlayerTurnTime[0], FP(15));
  EXPECT_EQ(t.G().PlayerPeneltyCount[0], 0);
  EXPECT_TRUE(t.G().IsPlayerPeneltyReset[0]);
  t.StepUntil(S::ControlSection);
  // The launch cleared the count, so the first time-out keeps 15 and the second gives 12. The next
  // launch leaves 12 because the reset flag is already set.
  RunTimerOut(t);
  t.StepUntil(S::ControlSection);
  RunTimerOut(t);
  EXPECT_EQ(t.G().PlayerTurnTime[0], FP(12));
  t.StepUntil(S::ControlSection);
  t.Launch();
  EXPECT_EQ(t.G().PlayerTurnTime[0], FP(12)) << "the turn time is restored only once per battle";
}

TEST(TimeOut, ZeroTurnTimerTimesOutOnTheFirstControlUpdate) {
  TurnFixture t;
  // The control section takes its timer from this value on entry, so the zero has to be in place
  // before the section is reached.
  t.G().PlayerTurnTime[0] = FP::_0;
  t.StepUntil(S::ControlSection);
  t.Step();
  EXPECT_EQ(t.Section(), S::TimeOutSection);
  // The timer stays at exactly 0 and does not go negative.
  EXPECT_EQ(t.F().Section<ControlSectionComponent>().CurTurnTimer, FP::_0);
}

TEST(TimeOut, NoTurnTimerInTheTutorial) {
  TurnFixture t;
  t.StepUntil(S::ControlSection);
  // The tutorial state is set only after the control section is reached, so the sections before it
  // run as in a normal battle.
  t.G().GameStartState = EGameStartState::Tutorial;
  t.F().Section<ControlSectionComponent>().CurTurnTimer = FP::_0;
  for (int n = 0; n < 5; ++n) t.Step();
  EXPECT_EQ(t.Section(), S::ControlSection);
}

TEST(TimeOut, PenaltyDeathEndsTheTurnOnceAndThePartnerPlaysOn) {
  TurnFixture t;
  t.sectionRules->mode = Mode(1.0f);  // the whole health
  t.StepUntil(S::ControlSection);
  ASSERT_EQ(t.G().PlayerTurn, 0);
  RunTimerOut(t);
  EXPECT_EQ(t.Section(), S::EndTurnSection);
  // The death moves the turn to its end within the same step as the time-out, and that section is
  // entered just once.
  EXPECT_EQ(t.endTurnEntries, 1);
  EXPECT_TRUE(t.G().PlayData[0].IsDead);
  // The entry stopped at the death: no penalty count, turn time or effect.
  EXPECT_EQ(t.G().PlayerPeneltyCount[0], 0);
  EXPECT_EQ(t.G().PlayerTurnTime[0], FP(15));
  EXPECT_EQ(t.F().Section<TimeOutSectionComponent>().EffectTimer, FP::_0);

  std::vector<S> after;
  while (t.Section() != S::ControlSection) {
    t.Step();
    if (after.empty() || after.back() != t.Section()) after.push_back(t.Section());
  }
  EXPECT_EQ(after, (std::vector<S>{S::StartTurnSection, S::SpawnSection, S::EnemyStartTurnSection, S::BeforeMoveSection,
                                   S::ControlSection}));
  EXPECT_EQ(t.endTurnEntries, 1) << "the turn ends once";
  EXPECT_EQ(t.G().PlayerTurn, 1);
  EXPECT_EQ(t.G().StageTurn, 2);
  t.Launch();
  // Slot 0 is dead, so after this turn ends the turn stays with slot 1, and the end of turn has
  // been entered twice in all.
  t.StepUntil(S::ControlSection);
  EXPECT_EQ(t.G().PlayerTurn, 1) << "the living partner keeps the turn";
  EXPECT_EQ(t.endTurnEntries, 2);
}

}  // namespace
}  // namespace bc::sim::testing
