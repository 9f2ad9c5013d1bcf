/*
 * Passes the hook calls raised on a SkillHubLink to the static functions of EventSystemContainer,
 * with frame, player and enemy unchanged. Code that holds the link can raise hooks without
 * including the skill hub. Nothing is stored, filtered or reordered here, so the order in which
 * abilities see events is the order of the callers' calls.
 */
#include "sim/assembly/battle_skill_hub_link.h"

#include "sim/skills/event_system_container.h"

namespace bc::sim {

void BattleSkillHubLink::Update_BlockAttack(fw::Frame& f, PlayerRef p) { EventSystemContainer::Update_BlockAttack(f, p); }

void BattleSkillHubLink::UpdateAll_MoveSectionInit(fw::Frame& f, PlayerRef p) { EventSystemContainer::UpdateAll_MoveSectionInit(f, p); }

void BattleSkillHubLink::UpdateAll_CharacterMove(fw::Frame& f, PlayerRef p) { EventSystemContainer::UpdateAll_CharacterMove(f, p); }

void BattleSkillHubLink::UpdateAll_CharacterHit(fw::Frame& f, PlayerRef p, EntityRef enemy) {
  EventSystemContainer::UpdateAll_CharacterHit(f, p, enemy);
}

void BattleSkillHubLink::UpdateAll_DamagedEnemy(fw::Frame& f, PlayerRef p, EntityRef enemy) {
  EventSystemContainer::UpdateAll_DamagedEnemy(f, p, enemy);
}

void BattleSkillHubLink::UpdateAll_CriticalAttack(fw::Frame& f, PlayerRef p, EntityRef enemy) {
  EventSystemContainer::UpdateAll_CriticalAttack(f, p, enemy);
}

void BattleSkillHubLink::UpdateAll_EnemyDeath(fw::Frame& f, PlayerRef p, EntityRef enemy) {
  EventSystemContainer::UpdateAll_EnemyDeath(f, p, enemy);
}

}  // namespace bc::sim
