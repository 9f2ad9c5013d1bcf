/*
 * Plays the closing sections of a turn (level-up, ability selection, turn end and result) on a
 * fully assembled battle. Each test brings two players to the first control phase, edits the
 * frame's state directly to set up its situation, jumps with MoveSection and then steps until a
 * section or an event appears. Commands are queued first and take effect with the next Step.
 * Raised shows only what the frame holds at that moment, so tests that span several ticks gather
 * events after every step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/rows/ability_rows.h"
#include "data/tables/table_loader.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_section_hooks.h"
#include "sim/skills/player_skill_data.h"
#include "tests/sim/assembly/assembled_battle.h"

namespace bc::sim {
namespace {

using testing::AssembledBattle;

// Returns the string ids of the slot's skill entries. The holder is used without a null check, so
// the slot needs one already; the tests call this after StartTwoPlayers.
std::vector<std::string> Owned(AssembledBattle& b, int slot) {
  std::vector<std::string> ids;
  const auto* holder = SkillLookup::GetPlayerSkill(b.F(), b.G().Players[slot]);
  for (const EntityRef e : holder->Entries(b.F())) ids.push_back(b.F().Get<PlayerSkillData>(e).StringId.ToString());
  return ids;
}

// Offers carry numeric ids while skill entries carry string ids, so the table row translates
// between them. An id without a row counts as not owned.
bool Owns(AssembledBattle& b, int slot, std::int32_t abilityId) {
  const auto row = data::TableLoader::GetTable<data::AbilityTable>(abilityId);
  const auto ids = Owned(b, slot);
  return row && std::find(ids.begin(), ids.end(), row->StringId) != ids.end();
}

// Queues a confirmation of the slot's first offer. The offer list is flat with `count` entries for
// each player, so slot 1 starts at index 3 when three are offered and at index 2 when two are; a
// wrong count would confirm another offer.
void Confirm(AssembledBattle& b, int slot, int count) {
  CommandCheckAbilityItem c;
  c.AbilityCheckedPlayer = PlayerRef::FromSlot(slot);
  c.CheckItemIndex = 0;
  c.IsConfirmed = true;
  c.ConfirmedAbilityId = b.G().ShowAbilityList[slot * count].AsInt();
  b.Queue(slot, c);
}

// Each player's offers: `count` distinct ids of the grade, the rest -1.
void ExpectOffers(AssembledBattle& b, int count, data::EAbilityGrade grade) {
  const auto& offers = b.G().ShowAbilityList;
  for (int slot = 0; slot < 2; ++slot) {
    std::vector<std::int32_t> ids;
    for (int j = 0; j < count; ++j) {
      const auto row = data::TableLoader::GetTable<data::AbilityTable>(offers[slot * count + j].AsInt());
      // A fatal assertion here leaves only this helper; the calling test carries on with its next
      // line.
      ASSERT_TRUE(row) << slot << " " << j;
      EXPECT_EQ(row->Grade, grade);
      // Must run before the choice is applied, since a chosen ability becomes owned and would then
      // fail this check.
      EXPECT_FALSE(Owns(b, slot, row->Id));
      ids.push_back(row->Id);
    }
    // adjacent_find compares neighbours only, so the ids are sorted first to bring duplicates
    // together.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  }
  // The list has six places, three for each of two players. With two offers each, places 4 and 5
  // must hold -1; with three, nothing is left to check.
  for (int k = count * 2; k < 6; ++k) EXPECT_EQ(offers[k], FP::Minus_1);
}

TEST(ClosingSections, TwoLevelsInOneTurnLeadThroughTwoSelectionsBeforeTheTurnEnds) {
  AssembledBattle b;
  b.StartTwoPlayers();
  auto& g = b.G();
  // The experience given next relies on this threshold: 6 completes the first level and the
  // remaining 9 the second.
  ASSERT_EQ(g.MaxExp, FP(6));
  g.CurExp = FP(6 + 9);  // the sample's first two levels
  b.F().MoveSection(EGameTurnSection::LevelUpSection);
  for (int round = 0; round < 2; ++round) {
    // The second level is due after the first choice: back to the level-up.
    if (round == 1) {
      ASSERT_TRUE(b.StepUntil(EGameTurnSection::LevelUpSection, 200));
    }
    ASSERT_TRUE(b.StepUntil(EGameTurnSection::SelectAbilitySection)) << round;
    EXPECT_EQ(b.Raised<EventCharacterLevelUp>().size(), 1u);
    ExpectOffers(b, 3, data::EAbilityGrade::Gold);
    // Slot 0's first offer is at index 0 and slot 1's at index 3. Both are noted before the step,
    // so that the ownership check afterwards does not depend on what the list holds by then.
    const std::int32_t first[2] = {g.ShowAbilityList[0].AsInt(), g.ShowAbilityList[3].AsInt()};
    Confirm(b, 0, 3);
    Confirm(b, 1, 3);
    b.Step();
    // Both confirmations were in the input of a single tick, so that one step completes the
    // selection.
    EXPECT_EQ(b.Raised<EventAllPlayerAbilitySelect>().size(), 1u);
    EXPECT_TRUE(Owns(b, 0, first[0]) && Owns(b, 1, first[1])) << round;
  }
  // Two levels on top of the starting level 1, with 15 - 6 - 9 = 0 experience left over.
  EXPECT_EQ(g.Level, FP(3));
  EXPECT_EQ(g.CurExp, FP::_0);
  ASSERT_TRUE(b.StepUntil(EGameTurnSection::EndTurnSection, 200));
}

TEST(ClosingSections, ABossClearOffersTwoPlatinumAbilitiesWithoutALevel) {
  AssembledBattle b;
  b.StartTwoPlayers();
  auto& g = b.G();
  // No experience is added, so the flag alone has to bring the battle to the selection.
  g.IsBossClear = true;
  b.F().MoveSection(EGameTurnSection::LevelUpSection);
  ASSERT_TRUE(b.StepUntil(EGameTurnSection::SelectAbilitySection));
  // The flag is used up on the way, while the level stays at 1.
  EXPECT_FALSE(g.IsBossClear);
  EXPECT_EQ(g.Level, FP::_1);
  EXPECT_EQ(b.Raised<EventCharacterBossClear>().size(), 1u);
  ExpectOffers(b, 2, data::EAbilityGrade::Platinum);
}

TEST(ClosingSections, TheTimeOutGivesTheFirstOfferToWhoeverMarkedNothing) {
  struct Case {
    const char* name;
    bool partnerDead;
    bool partnerMarks;
  };
  // All three cases have slot 0 confirm. They differ in slot 1, which does nothing, is dead, or
  // marks an item without confirming it.
  for (const Case c : {Case{"silent partner", false, false}, Case{"dead partner", true, false}, Case{"marked, unconfirmed", false, true}}) {
    AssembledBattle b;
    b.StartTwoPlayers();
    auto& g = b.G();
    g.CurExp = g.MaxExp;  // exactly one level
    b.F().MoveSection(EGameTurnSection::LevelUpSection);
    ASSERT_TRUE(b.StepUntil(EGameTurnSection::SelectAbilitySection)) << c.name;
    // Set only after the offers were dealt, so slot 1 still has its first offer at index 3 in
    // every case.
    g.PlayData[1].IsDead = c.partnerDead;
    const std::int32_t offered = g.ShowAbilityList[3].AsInt();
    Confirm(b, 0, 3);
    if (c.partnerMarks) {
      CommandCheckAbilityItem mark;
      mark.AbilityCheckedPlayer = PlayerRef::FromSlot(1);
      mark.CheckItemIndex = 2;
      b.Queue(1, mark);
    }
    b.Step();
    // The one living confirmation completes the choice with a dead partner.
    EXPECT_EQ(b.Raised<EventAllPlayerAbilitySelect>().size(), c.partnerDead ? 1u : 0u) << c.name;
    // With a dead partner the selection is already complete, so there is no time-out to wait for.
    if (c.partnerDead) continue;
    bool timedOut = false;
    // Allows up to 15 * 60 + 2 = 902 steps and stops on the tick that raises the time-out, so the
    // checks below see the state of that very tick.
    for (int i = 0; i < 15 * 60 + 2 && !timedOut; ++i) {
      b.Step();
      timedOut = !b.Raised<EventSelectTimeOut>().empty();
    }
    ASSERT_TRUE(timedOut) << c.name;
    // The silent partner receives its first offer and its index reads 0. The partner that marked
    // item 2 keeps index 2 and does not receive the first offer.
    EXPECT_EQ(Owns(b, 1, offered), !c.partnerMarks) << c.name;
    EXPECT_EQ(g.PlayerCheckIndex[1], c.partnerMarks ? FP(2) : FP::_0) << c.name;
    EXPECT_EQ(g.TurnSection, EGameTurnSection::EndTurnSection) << c.name;
  }
}

// A boss made at the map's centre, hurt this turn unless `hurt` is false.
EntityRef MakeBoss(AssembledBattle& b, FPVector2 at, bool hurt) {
  const EntityRef boss = EnemySectionHooks::CreateTableEnemy(b.F(), 13);
  auto& m = b.F().Get<EnemyModel>(boss);
  // The two health values are made equal first, so the loss of one point below is the only
  // difference between a hurt boss and a calm one.
  m.BeforeCurHealth = m.CurHealth;
  if (hurt) m.CurHealth -= FP::_1;
  b.F().Get<fw::Transform2D>(boss).Position = at;
  return boss;
}

TEST(ClosingSections, OnlyABossHurtThisTurnTeleportsAwayFromItsPlaceAndTheLivingHeroes) {
  AssembledBattle b;
  b.StartTwoPlayers();
  auto& g = b.G();
  const FPVector2 start(FP(3), FP(3));
  const EntityRef hurt = MakeBoss(b, start, true);
  // Both bosses share the starting point, so the damage is what tells them apart.
  const EntityRef calm = MakeBoss(b, start, false);
  b.F().MoveSection(EGameTurnSection::EndTurnSection);
  std::vector<EventBossTeleport> teleports;
  for (int i = 0; i < 120 && g.TurnSection == EGameTurnSection::EndTurnSection; ++i) {
    b.Step();
    for (const auto& e : b.Raised<EventBossTeleport>()) teleports.push_back(e);
  }
  // One teleport raises a pair of events, active and then inactive. A calm boss that also
  // teleported would push the count past two.
  ASSERT_EQ(teleports.size(), 2u);
  EXPECT_TRUE(teleports[0].IsActive);
  EXPECT_FALSE(teleports[1].IsActive);
  EXPECT_EQ(teleports[1].EnemyRef, hurt);
  EXPECT_EQ(b.Position(calm), start);
  const FPVector2 landed = b.Position(hurt);
  // The landing point must not be the origin, must lie at least 2 units from the old place and
  // from both heroes, and must stay within -14 to 14 on each axis.
  EXPECT_NE(landed, FPVector2::Zero());
  EXPECT_GE(FPVector2::Distance(landed, start), FP::_2);
  for (const FP c : {landed.X, landed.Y}) EXPECT_TRUE(c >= FP(-14) && c <= FP(14));
  for (int slot = 0; slot < 2; ++slot) EXPECT_GE(FPVector2::Distance(landed, b.Position(g.Characters[slot])), FP::_2);
}

TEST(ClosingSections, BothHeroesDownAtTheTurnEndLoseTheBattleForBoth) {
  AssembledBattle b;
  b.StartTwoPlayers();
  auto& g = b.G();
  for (int slot = 0; slot < 2; ++slot) {
    // A hero counts as down through two records, the model's state and the player's IsDead flag,
    // and the test sets both to keep them in agreement.
    b.F().Get<CharacterModel>(g.Characters[slot]).MCharacterState = ECharacterState::Death;
    g.PlayData[slot].IsDead = true;
  }
  b.F().MoveSection(EGameTurnSection::EndTurnSection);
  // Read without a step in between: entering the section raises the results at once.
  const auto shown = b.Raised<EventShowGameResult>();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown[0].IsWin || shown[1].IsWin);
  EXPECT_NE(shown[0].TargetPlayerRef, shown[1].TargetPlayerRef);
  // The lost battle must stay where it is; further ticks may not start another turn.
  for (int i = 0; i < 30; ++i) b.Step();
  EXPECT_EQ(g.TurnSection, EGameTurnSection::EndTurnSection);
}

TEST(ClosingSections, WithThePartnerDownTheSamePlayerPlaysOnWithoutBecomingAGhost) {
  AssembledBattle b;
  b.StartTwoPlayers();
  auto& g = b.G();
  b.F().Get<CharacterModel>(g.Characters[1]).MCharacterState = ECharacterState::Death;
  g.PlayData[1].IsDead = true;
  b.F().MoveSection(EGameTurnSection::EndTurnSection);
  EXPECT_TRUE(b.Raised<EventCharacterGhost>().empty());
  EXPECT_FALSE(b.F().Get<CharacterModel>(g.Characters[0]).IsWaitingTurn);
  ASSERT_TRUE(b.StepUntil(EGameTurnSection::StartTurnSection, 200));
  // Slot 0 held the first turn, and with slot 1 down the turn comes back to it.
  EXPECT_EQ(g.PlayerTurn, 0);
}

TEST(ClosingSections, TheLastBossDownWinsForBothAndAFallenPartnerIsShownItsLoss) {
  for (const bool partnerDown : {false, true}) {
    AssembledBattle b;
    b.StartTwoPlayers();
    auto& g = b.G();
    g.StageTurn = 4;
    if (partnerDown) {
      b.F().Get<CharacterModel>(g.Characters[1]).MCharacterState = ECharacterState::Death;
      g.PlayData[1].IsDead = true;
    }
    b.F().MoveSection(EGameTurnSection::ResultSection);
    // The shown results and the final results may come on different ticks, so both are gathered
    // until the final ones arrive.
    std::vector<EventShowGameResult> shown;
    std::vector<EventGameResult> results;
    for (int i = 0; i < 600 && results.empty(); ++i) {
      b.Step();
      for (const auto& e : b.Raised<EventShowGameResult>()) shown.push_back(e);
      for (const auto& e : b.Raised<EventGameResult>()) results.push_back(e);
    }
    ASSERT_EQ(shown.size(), 2u) << partnerDown;
    EXPECT_EQ(shown[0].TargetPlayerRef, g.Players[0]);
    EXPECT_TRUE(shown[0].IsWin);
    // A fallen partner is shown a loss, yet the final result below is a win for both slots.
    EXPECT_EQ(shown[1].IsWin, !partnerDown);
    ASSERT_EQ(results.size(), 2u) << partnerDown;
    for (int slot = 0; slot < 2; ++slot) {
      EXPECT_EQ(results[static_cast<std::size_t>(slot)].GameResult.resultType, GameResultType::Win);
      EXPECT_EQ(results[static_cast<std::size_t>(slot)].GameResult.playerRef, g.Players[slot]);
    }
    EXPECT_EQ(g.PlayerQuestStats[0].WaveClearWithAlly, partnerDown ? FP::_0 : FP(4));
    EXPECT_EQ(static_cast<bool>(g.PlayData[1].IsClear), !partnerDown);
    // The section must hold after the results, with no further result raised on the last of these
    // ticks.
    for (int i = 0; i < 120; ++i) b.Step();
    EXPECT_TRUE(b.Raised<EventGameResult>().empty());
    EXPECT_EQ(g.TurnSection, EGameTurnSection::ResultSection);
  }
}

}  // namespace
}  // namespace bc::sim
