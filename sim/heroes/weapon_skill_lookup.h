#pragma once

#include <cstdint>

namespace bc::sim {

// Whether the active skill of a weapon ignores damage while it runs (the
// weapon row's ActiveSkill in the weapon skill table); false when either
// row is missing.
bool WeaponSkillIgnoresDamage(std::int32_t weaponId);

}  // namespace bc::sim
