#pragma once

namespace bc::sim {

// Installs the skill side of the battle: the hub's hooks into the other
// families (BattleSkillHubRules), the heroes' and enemies' hook calls into
// the hub (GameSkillHubLink) and the skill rows from the game's tables
// (TableSkillTables). The battle set-up calls it once before a run.
void InstallSkillWiring();

}  // namespace bc::sim
