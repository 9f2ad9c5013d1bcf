#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "sim/state/tools.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim::testing {
namespace {

using S = EGameTurnSection;

// The sections current at the end of each tick, with runs folded together.
std::vector<std::pair<S, int>> Runs(const std::vector<S>& ticks) {
  std::vector<std::pair<S, int>> runs;
  for (const S s : ticks) {
    if (!runs.empty() && runs.back().first == s) {
      ++runs.back().second;
    } else {
      runs.emplace_back(s, 1);
    }
  }
  return runs;
}

std::vector<S> Sections(const std::vector<std::pair<S, int>>& runs) {
  std::vector<S> out;
  for (const auto& r : runs) out.push_back(r.first);
  return out;
}

// Plays one turn from the control section: launch, then ticks until the
// next control section; records the section at the end of every tick.
std::vector<S> PlayTurn(TurnFixture& t) {
  std::vector<S> ticks;
  t.Launch();
  ticks.push_back(t.Section());
  for (int n = 0; n < 2000 && t.Section() != S::ControlSection; ++n) {
    t.Step();
    ticks.push_back(t.Section());
  }
  return ticks;
}

int Ticks(FP seconds, FP dt) { return (seconds / dt).CeilToInt(); }

TEST(TurnCycle, CommonBattleStepsThroughItsSectionsTickByTick) {
  TurnFixture t;
  EXPECT_EQ(t.Section(), S::GameStartSection);
  std::vector<S> ticks;
  for (int n = 0; n < 2000 && t.Section() != S::ControlSection; ++n) {
    t.Step();
    ticks.push_back(t.Section());
  }
  const auto runs = Runs(ticks);
  // The start turn is entered from the game start's update and passed on in
  // its own first update; every entry is the tick's last word.
  ASSERT_EQ(Sections(runs), (std::vector<S>{S::StartTurnSection, S::SpawnSection, S::EnemyStartTurnSection, S::BeforeMoveSection,
                                            S::ControlSection}));
  EXPECT_EQ(runs[0].second, 1);
  // Nine spawn actions, one per tick when no spawner acts, then the leaving tick.
  EXPECT_EQ(runs[1].second, 10);
  EXPECT_EQ(runs[2].second, 1);
  // The entry tick, then the turn alert's 1.5 s and the camera's 0.5 s, each
  // finishing in the tick its timer runs out, the next starting a tick later.
  const FP dt = t.F().DeltaTime;
  EXPECT_EQ(runs[3].second, 1 + Ticks(Tools::ConvertToFP(1.5f), dt) + 1 + Ticks(FP::_0_50, dt) + 1);
  EXPECT_EQ(t.G().StageTurn, 1);
  EXPECT_EQ(t.G().PlayerTurn, 0) << "slot 0 plays the first turn";
  EXPECT_TRUE(t.G().IsCanControl);
  EXPECT_EQ(t.F().Section<ControlSectionComponent>().CurTurnTimer, FP(15));
  EXPECT_EQ(t.G().Level, FP::_1);
  EXPECT_EQ(t.G().ShowAbilityCount, 3);
  EXPECT_EQ(t.G().PlayData[0].LastWave, 1);
  EXPECT_EQ(t.G().PlayData[1].LastWave, 1);

  const auto turn = Runs(PlayTurn(t));
  ASSERT_EQ(Sections(turn), (std::vector<S>{S::MoveSection, S::BattleSection, S::EnemyBattleSection, S::LevelUpSection,
                                            S::SelectAbilitySection, S::EndTurnSection, S::StartTurnSection, S::SpawnSection,
                                            S::EnemyStartTurnSection, S::BeforeMoveSection, S::ControlSection}));
  // The launch runs before the turn system, so the move section updates in
  // the launch tick (the wait for the start), travels in the next and leaves.
  EXPECT_EQ(turn[0].second, 2);
  // The final delay of 0.5 s before the battle section ends.
  EXPECT_EQ(turn[1].second, Ticks(FP::_0_50, dt) + 1);
  EXPECT_EQ(t.G().StageTurn, 2);
  EXPECT_EQ(t.G().PlayerTurn, 1) << "the partner plays the second turn";
  EXPECT_EQ(t.Hero(0).MCharacterState, ECharacterState::Idle);

  PlayTurn(t);
  EXPECT_EQ(t.G().StageTurn, 3);
  EXPECT_EQ(t.G().PlayerTurn, 0);
}

TEST(TurnCycle, LivingPlayerKeepsTheTurnWhenThePartnerIsDead) {
  TurnFixture t;
  t.StepUntil(S::ControlSection);
  t.G().PlayData[1].IsDead = true;
  for (int turn = 2; turn <= 4; ++turn) {
    PlayTurn(t);
    EXPECT_EQ(t.G().StageTurn, turn);
    EXPECT_EQ(t.G().PlayerTurn, 0);
  }
  EXPECT_EQ(t.G().PlayData[1].LastWave, 1) << "a fallen player's last wave stays";
  EXPECT_EQ(t.G().PlayData[0].LastWave, 4);
}

TEST(TurnCycle, EmptyPartnerSlotKeepsTheTurnOnTheLivingPlayer) {
  TurnFixture t;
  t.F().Destroy(t.G().Characters[1]);
  t.StepUntil(S::ControlSection);
  PlayTurn(t);
  EXPECT_EQ(t.G().PlayerTurn, 0);
}

TEST(TurnCycle, GameStartWaitsForEveryPlayerToBeReady) {
  TurnFixture t;
  t.G().PlayData[1].IsReady = false;
  for (int n = 0; n < 5; ++n) t.Step();
  EXPECT_EQ(t.Section(), S::GameStartSection);
  t.G().PlayData[1].IsReady = true;
  t.Step();
  EXPECT_EQ(t.Section(), S::StartTurnSection);
}

TEST(TurnCycle, SpawnSectionStaysPastTheModesLastStage) {
  TurnFixture t;
  t.battleRules->stages = 0;
  EXPECT_EQ(t.StepUntil(S::SpawnSection), 2);
  EXPECT_TRUE(t.F().Section<SpawnSectionComponent>().IsGameClear);
  for (int n = 0; n < 20; ++n) t.Step();
  EXPECT_EQ(t.Section(), S::SpawnSection);
}

}  // namespace
}  // namespace bc::sim::testing

namespace bc::sim::testing {
namespace {

TEST(StartTurn, TutorialSwitchesThePlayerFromTheFirstTurn) {
  TurnFixture t;
  t.G().GameStartState = EGameStartState::Tutorial;
  t.F().MoveSection(EGameTurnSection::StartTurnSection);
  EXPECT_EQ(t.G().StageTurn, 1);
  EXPECT_EQ(t.G().PlayerTurn, 1);
}

TEST(StartTurn, BossStageCountsItsTurnsAndEndsWhenNoBossIsLeft) {
  TurnFixture t;
  t.G().StageTurn = 5;
  t.G().IsBossStage = true;
  t.G().BossStageTurn = 2;
  t.G().BossStageWaveCount = 3;
  t.G().CurBossCount = 1;
  t.G().PatternIdList = t.F().AllocateList<std::int32_t>(8);
  t.F().ResolveList(t.G().PatternIdList).Add(7);
  t.G().SpawnEnemyList = t.F().AllocateList<EntityRef>(8);
  t.G().SpawnProjectileList = t.F().AllocateList<EntityRef>(8);
  t.F().MoveSection(EGameTurnSection::StartTurnSection);  // the rules see no boss entity
  EXPECT_FALSE(t.G().IsBossStage);
  EXPECT_EQ(t.G().BossStageTurn, 0);
  EXPECT_EQ(t.G().BossStageWaveCount, 0);
  EXPECT_EQ(t.G().CurBossCount, 0);
  EXPECT_EQ(t.F().ResolveList(t.G().PatternIdList).Count(), 0);
  EXPECT_EQ(t.G().StageTurn, 6) << "the wave count moves on once the boss stage is over";
  EXPECT_EQ(t.Raised<EventBackUpRoomInfo>().size(), 2u);
}

}  // namespace
}  // namespace bc::sim::testing
