#pragma once

#include "sim/heroes/skill_hub_link.h"

namespace bc::sim {

// The heroes' and enemies' hook calls, raised on the skill hub itself.
class BattleSkillHubLink : public SkillHubLink {
 public:
  void Update_BlockAttack(fw::Frame& f, PlayerRef p) override;
  void UpdateAll_MoveSectionInit(fw::Frame& f, PlayerRef p) override;
  void UpdateAll_CharacterMove(fw::Frame& f, PlayerRef p) override;
  void UpdateAll_CharacterHit(fw::Frame& f, PlayerRef p, EntityRef enemy) override;
  void UpdateAll_DamagedEnemy(fw::Frame& f, PlayerRef p, EntityRef enemy) override;
  void UpdateAll_CriticalAttack(fw::Frame& f, PlayerRef p, EntityRef enemy) override;
  void UpdateAll_EnemyDeath(fw::Frame& f, PlayerRef p, EntityRef enemy) override;
};

}  // namespace bc::sim
