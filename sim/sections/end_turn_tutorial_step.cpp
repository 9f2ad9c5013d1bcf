/*
 * Decides at the end of a tutorial turn whether the lesson advances, repeats or lets the normal
 * end of turn run. While PlayerTurn is 1 it answers false and at most spawns an enemy; otherwise
 * the Move, Attack and Skill steps each send the battle to another section and answer true.
 * EndTurnSection's Update asks on every tick, so the false paths have to bear repetition.
 */
#include "sim/sections/end_turn_tutorial_step.h"

#include "sim/sections/tutorial_setup.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {

bool EndTurnTutorialStep::Check(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  const bool partnersTurn = g.PlayerTurn == 1;
  const PlayerRef player = g.Players[0];
  switch (g.TutorialStep) {
    case ETutorialStep::Move:
      if (partnersTurn) {
        g.IsTutorialControl = false;
        return false;
      }
      g.TutorialStep = ETutorialStep::Attack;
      b.MoveSection(EGameTurnSection::AttackTutorialSection);
      return true;
    case ETutorialStep::Attack:
      if (partnersTurn) {
        // The check runs every tick of the end of turn; the partner's
        // guided turn hands over its lesson's enemy once.
        if (g.IsTutorialControl) TutorialSetup::SpawnAttackTutorialMonster(f, player);
        // Clearing the flag after the spawn is what limits it to one: the next tick finds it false
        // and skips the call.
        g.IsTutorialControl = false;
        return false;
      }
      // Only a successful normal attack passes the lesson. After a miss TutorialStep stays at
      // Attack, so the player gets control back and this check is made again at the end of the
      // retry.
      if (b.Section<BattleSectionComponent>().IsNormalAttackSuccess) {
        g.TutorialStep = ETutorialStep::Skill;
        b.MoveSection(EGameTurnSection::SkillTutorialSection);
        return true;
      }
      TutorialSetup::RestartAttackTutorial(f);
      f.RaiseEvent(EventMoveCameraToEntity{g.Characters[0]});
      b.MoveSection(EGameTurnSection::ControlSection);
      return true;
    case ETutorialStep::Skill:
      if (partnersTurn) {
        if (g.IsTutorialControl) TutorialSetup::SpawnSkillTutorialMonster(f, player);
        g.IsTutorialControl = false;
        return false;
      }
      g.TutorialStep = ETutorialStep::End;
      b.MoveSection(EGameTurnSection::EndTutorialSection);
      return true;
    default:
      return false;
  }
}

}  // namespace bc::sim
