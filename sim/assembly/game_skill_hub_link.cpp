/*
 * Carries each SkillHubLink hook to the function of the same name in EventSystemContainer,
 * shortened to Hub here. The calls are direct, so a hook's work is finished when it returns to the
 * code that raised it.
 */
#include "sim/assembly/game_skill_hub_link.h"

#include "sim/skills/event_system_container.h"

namespace bc::sim {

using Hub = EventSystemContainer;

void GameSkillHubLink::Update_BlockAttack(fw::Frame& f, PlayerRef p) { Hub::Update_BlockAttack(f, p); }
void GameSkillHubLink::UpdateAll_MoveSectionInit(fw::Frame& f, PlayerRef p) { Hub::UpdateAll_MoveSectionInit(f, p); }
void GameSkillHubLink::UpdateAll_CharacterMove(fw::Frame& f, PlayerRef p) { Hub::UpdateAll_CharacterMove(f, p); }
// From here on the hooks also name the enemy concerned; the three above know only the player.
void GameSkillHubLink::UpdateAll_CharacterHit(fw::Frame& f, PlayerRef p, EntityRef enemy) { Hub::UpdateAll_CharacterHit(f, p, enemy); }
void GameSkillHubLink::UpdateAll_DamagedEnemy(fw::Frame& f, PlayerRef p, EntityRef enemy) { Hub::UpdateAll_DamagedEnemy(f, p, enemy); }
void GameSkillHubLink::UpdateAll_CriticalAttack(fw::Frame& f, PlayerRef p, EntityRef enemy) { Hub::UpdateAll_CriticalAttack(f, p, enemy); }
void GameSkillHubLink::UpdateAll_EnemyDeath(fw::Frame& f, PlayerRef p, EntityRef enemy) { Hub::UpdateAll_EnemyDeath(f, p, enemy); }

}  // namespace bc::sim
