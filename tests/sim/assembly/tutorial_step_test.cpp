/*
 * Checks which section and lesson follow the end of a tutorial turn, and how many enemies appear
 * on the way. The first test sets the lesson and the player on turn by hand, requests the end-turn
 * section and lets one Step carry it out. The second calls the check directly, several times in a
 * row, to show that its spawning doesn't repeat.
 */
#include <gtest/gtest.h>

#include "sim/enemies/enemy_frame.h"
#include "sim/sections/end_turn_tutorial_step.h"
#include "sim/sections/section_components.h"
#include "tests/sim/assembly/assembled_battle.h"

namespace bc::sim {
namespace {

using testing::AssembledBattle;
using testing::Joiner;

void StartTutorial(AssembledBattle& b) {
  auto rp = Joiner(0, 1);
  // Set before Join, which takes the joiner's data with the flag in it.
  rp.isTutorial = true;
  b.Join(0, rp);
  for (int i = 0; i < 3; ++i) b.Step();
}

TEST(TutorialStepCheck, TheEndOfEachTutorialTurnLeadsToTheNextLesson) {
  struct Case {
    const char* name;
    ETutorialStep step;
    int playerTurn;
    bool attackHit;
    ETutorialStep nextStep;
    EGameTurnSection next;
    int newEnemies;
  };
  // Only the attack lesson looks at the hit flag: a miss keeps the lesson and brings a new target,
  // a hit moves on to the skill lesson. On the partner's turn the lesson stays the same and the
  // next turn starts, with one enemy for the attack lesson or three for the skill lesson.
  const Case cases[] = {
      {"move lesson done", ETutorialStep::Move, 0, false, ETutorialStep::Attack, EGameTurnSection::AttackTutorialSection, 0},
      {"attack missed: try again", ETutorialStep::Attack, 0, false, ETutorialStep::Attack, EGameTurnSection::ControlSection, 1},
      {"attack hit", ETutorialStep::Attack, 0, true, ETutorialStep::Skill, EGameTurnSection::SkillTutorialSection, 0},
      {"skill lesson done", ETutorialStep::Skill, 0, false, ETutorialStep::End, EGameTurnSection::EndTutorialSection, 0},
      {"partner's turn in the attack lesson", ETutorialStep::Attack, 1, false, ETutorialStep::Attack, EGameTurnSection::StartTurnSection, 1},
      {"partner's turn in the skill lesson", ETutorialStep::Skill, 1, false, ETutorialStep::Skill, EGameTurnSection::StartTurnSection, 3},
  };
  for (const auto& c : cases) {
    AssembledBattle b;
    StartTutorial(b);
    auto& g = b.G();
    g.TutorialStep = c.step;
    g.PlayerTurn = c.playerTurn;
    g.IsTutorialControl = true;
    b.F().Section<BattleSectionComponent>().IsNormalAttackSuccess = c.attackHit;
    // Counted before the step, so that enemies already on the field don't enter the expected
    // number.
    const auto enemiesBefore = EnemyFrame::GetFilterEnemy(b.F()).size();
    b.F().MoveSection(EGameTurnSection::EndTurnSection);
    b.Step();
    EXPECT_EQ(g.TutorialStep, c.nextStep) << c.name;
    EXPECT_EQ(g.TurnSection, c.next) << c.name;
    EXPECT_EQ(EnemyFrame::GetFilterEnemy(b.F()).size() - enemiesBefore, static_cast<std::size_t>(c.newEnemies)) << c.name;
    // The partner's turn clears the control flag, while the turn of slot 0 leaves it set.
    EXPECT_EQ(static_cast<bool>(g.IsTutorialControl), c.playerTurn == 0) << c.name;
  }
}

TEST(TutorialStepCheck, ThePartnersLessonEnemiesComeOnceHoweverLongTheTurnEndLasts) {
  for (const ETutorialStep step : {ETutorialStep::Attack, ETutorialStep::Skill}) {
    AssembledBattle b;
    StartTutorial(b);
    auto& g = b.G();
    g.TutorialStep = step;
    g.PlayerTurn = 1;
    g.IsTutorialControl = true;
    const auto before = EnemyFrame::GetFilterEnemy(b.F()).size();
    // The calls repeat without a Step between them, as when the turn end lasts several ticks.
    // Spawning on each call would give 3 or 9 enemies instead of 1 or 3. The false result shows
    // that the partner's turn doesn't hand over to a lesson section.
    for (int tick = 0; tick < 3; ++tick) EXPECT_FALSE(EndTurnTutorialStep::Check(b.F()));
    EXPECT_EQ(EnemyFrame::GetFilterEnemy(b.F()).size() - before, step == ETutorialStep::Attack ? 1u : 3u);
  }
}

}  // namespace
}  // namespace bc::sim
