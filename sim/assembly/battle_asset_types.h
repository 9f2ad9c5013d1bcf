#pragma once

#include "platform/sim_framework/assets/asset_store.h"

namespace bc::sim {

// Registers every asset type the battle's content names with the store, so
// content files {"type": ...} of any family build: the map, the test-battle
// settings, the section timing assets, the enemy, status, area, weapon and
// projectile and minion kinds, the weapon upgrades and the abilities. Each
// family adds its line here.
void RegisterBattleAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
