/*
 * Gathers the battle's asset type registrations into one call, which has to run before content is
 * loaded, because the files name their types by string. The map and the game settings are
 * registered here directly; the other types come through a function of their family.
 */
#include "sim/assembly/battle_asset_types.h"

#include "sim/abilities/ability_kinds.h"
#include "sim/areas/aoe_kinds.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/minions/minion_kinds.h"
#include "sim/passives/passive_kinds.h"
#include "sim/projectiles/projectile_kinds.h"
#include "sim/sections/section_data_assets.h"
#include "sim/spawn/pattern_spawn.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_map.h"
#include "sim/statuses/status_kinds.h"
#include "sim/upgrades/hook_upgrades.h"
#include "sim/weapons/weapon_base.h"

namespace bc::sim {

void RegisterBattleAssetTypes(fw::AssetStore& store) {
  // These two pass a FromJson builder, as their content comes from the file itself.
  store.RegisterType(BattleMap::kTypeName, &BattleMap::FromJson);
  store.RegisterType(TwinTovikGameConfig::kTypeName, &TwinTovikGameConfig::FromJson);
  RegisterSectionDataTypes(store);
  RegisterEnemyKindAssetTypes(store);
  RegisterStatusAssetTypes(store);
  RegisterAreaAssetTypes(store);
  RegisterWeaponAssetTypes(store);
  RegisterProjectileAssetTypes(store);
  RegisterUpgradeAssetTypes(store);
  RegisterSpawnAssetTypes(store);
  RegisterPassiveAssetTypes(store);
  RegisterMinionAssetTypes(store);
  RegisterAbilityAssetTypes(store);
}

}  // namespace bc::sim
