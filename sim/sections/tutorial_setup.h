#pragma once

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// Set-up steps of the tutorial battle, used by the tutorial actions and the
// tutorial step check at the end of a turn. Slot 0 is the player, slot 1
// the scripted partner.
struct TutorialSetup {
  // Only in a tutorial battle: each slot's hero jumps to its start point
  // ((-1, 0) for slot 0, (1, 0) for slot 1) with a summon effect there.
  static void SetCharacterTutorialPos(fw::Frame& f);
  // One enemy for the attack lesson: at (-7, 7) for slot 0's player, at
  // (7, 7) for slot 1's; for any other player it stays where it was made.
  static void SpawnAttackTutorialMonster(fw::Frame& f, PlayerRef p);
  // Three enemies for the skill lesson on the player's side; none for any
  // other player.
  static void SpawnSkillTutorialMonster(fw::Frame& f, PlayerRef p);
  // The player's tutorial attack failed: a fresh enemy, the hero back at its
  // place with full health and without the failed move's mana.
  static void RestartAttackTutorial(fw::Frame& f);

  // The hero's (or any entity's) jump to a point, marked as a teleport so
  // views jump instead of sliding; nothing for an entity without a transform.
  static void TeleportTo(fw::Frame& f, EntityRef e, FPVector2 point);
  // The start point of a slot at the battle start.
  static FPVector2 StartPointOfSlot(int slot);
};

}  // namespace bc::sim
