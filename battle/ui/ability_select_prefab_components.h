#pragma once

namespace bc::battle {

// Lets the template reader build the two ability choices and their slots.
void RegisterAbilitySelectPrefabComponents();

}  // namespace bc::battle
