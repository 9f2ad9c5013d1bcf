/*
 * Checks the exact text of the report lines, down to the closing newline. The turn line is built
 * from a live battle whose second hero is altered for each case, and the result line from a
 * hand-filled record, so it needs no battle.
 */
#include "sim/assembly/scripted_battle_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/sim/assembly/assembled_battle.h"
#include "tests/sim/battle_fixture.h"

namespace bc::sim::testing {
namespace {

struct HealthCase {
  const char* Name;
  bool SecondDead;
  double SecondHealth;
  const char* Health;  // both heroes as the line prints them
};

// Weapons 1 and 2 at level 1 start with 360 and 330 health.
TEST(ScriptedBattleLines, TurnLinePrintsAFallenHeroAsDown) {
  // Either sign of a fall is enough to print "down": the dead mark, or health at or below zero
  // before the mark is set. A living hero's health loses its fraction, so 0.4 prints as 0 and not
  // as down.
  const HealthCase cases[] = {
      {"both standing", false, 110, "360 110"},
      {"fallen with health below zero", true, -2, "360 down"},
      {"fallen at zero", true, 0, "360 down"},
      {"health gone before the fall is marked", false, -0.4, "360 down"},
      {"a sliver left stands", false, 0.4, "360 0"},
  };
  AssembledBattle b;
  b.StartTwoPlayers();
  for (const auto& c : cases) {
    b.G().PlayData[1].IsDead = c.SecondDead;
    // Only slot 1 is changed; slot 0 keeps its starting 360 in every case.
    b.G().PlayerWeaponStats[1].CurHealth = Fp(c.SecondHealth);
    const std::string line = ScriptedBattleLines::Turn(b.F(), 3, 2, EGameTurnSection::MoveSection);
    const std::string expected = "turn 3 player 2 reached MoveSection health " + std::string(c.Health) + " enemies " +
                                 std::to_string(ScriptedBattleLines::LivingEnemies(b.F())) + "\n";
    EXPECT_EQ(line, expected) << c.Name;
  }
}

TEST(ScriptedBattleLines, ResultLineNamesTheResultRecordsFields) {
  GameResult r;
  r.resultType = GameResultType::Win;
  r.lastWave = 30;
  r.NormalKillCount = 41;
  r.BossKillCount = 3;
  r.AttackCount = 17;
  r.NormalAttackDamageAmount = 900;
  r.ActiveSkillDamageAmount = 250;
  r.PassiveSkillDamageAmount = 12;
  r.HealAmount = 60;
  // The slot counts from 0 and is printed from 1, so slot 0 becomes "player 1". The turn line
  // above prints the number 2 just as it was passed.
  EXPECT_EQ(ScriptedBattleLines::Result(0, r),
            "player 1 resultType Win lastWave 30 NormalKillCount 41 BossKillCount 3 AttackCount 17 NormalAttackDamageAmount 900 "
            "ActiveSkillDamageAmount 250 PassiveSkillDamageAmount 12 HealAmount 60\n");
  EXPECT_EQ(ScriptedBattleLines::Result(1, std::nullopt), "player 2 resultType None\n");
}

}  // namespace
}  // namespace bc::sim::testing
