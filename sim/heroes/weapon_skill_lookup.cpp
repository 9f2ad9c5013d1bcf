/*
 * Goes from the weapon id to its row, then through that row's ActiveSkill to the skill row, whose
 * IsIgnoreDamage decides the answer.
 */
#include "sim/heroes/weapon_skill_lookup.h"

#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"

namespace bc::sim {

bool WeaponSkillIgnoresDamage(std::int32_t weaponId) {
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(weaponId);
  if (!weapon) return false;
  const auto skill = data::TableLoader::GetTable<data::WeaponSkillTable>(weapon->ActiveSkill);
  return skill && skill->IsIgnoreDamage;
}

}  // namespace bc::sim
