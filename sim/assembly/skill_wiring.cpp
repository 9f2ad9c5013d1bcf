/*
 * Hands a newly made shared object to each of three static install points, so calling it again
 * installs fresh instances.
 */
#include "sim/assembly/skill_wiring.h"

#include <memory>

#include "sim/assembly/battle_skill_hub_rules.h"
#include "sim/assembly/game_skill_hub_link.h"
#include "sim/skills/table_skill_tables.h"

namespace bc::sim {

void InstallSkillWiring() {
  SkillHubRules::Install(std::make_shared<BattleSkillHubRules>());
  SkillHubLink::Install(std::make_shared<GameSkillHubLink>());
  SkillTables::Install(std::make_shared<TableSkillTables>());
}

}  // namespace bc::sim
