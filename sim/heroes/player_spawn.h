#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/tables/rows/weapon_rows.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/system.h"
#include "sim/state/runtime_records.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// Puts the heroes of a battle into the battle state: the joining player's
// hero, skills, weapon stats and range indicator; a placeholder partner
// until the second player joins; the tutorial's player and fixed partner.
struct PlayerSpawn {
  static void AddPlayer(fw::Frame& f, PlayerRef p, bool isFirstTime);
  static void AddDummyPlayer(fw::Frame& f, PlayerRef p);
  static void TutorialModeStart(fw::Frame& f, PlayerRef tutorialPlayer);
  static EntityRef SpawnNewCharacter(fw::Frame& f, std::int32_t weaponId);
  static void SetWeaponStat(fw::Frame& f, PlayerRef p, bool isTest, std::int32_t testWeaponType, std::int32_t level);
  static void SetDummyStat(fw::Frame& f, PlayerRef p, std::int32_t weaponId, std::int32_t level);
  static void SetMasteryStats(fw::Frame& f, PlayerRef p, const std::vector<std::pair<std::int32_t, std::int32_t>>& mastery);
  static void SetPlayerWeaponSKill(fw::Frame& f, PlayerRef p, const data::WeaponTable& weaponRow);
  static void SetPlayerWeaponUpgrade(fw::Frame& f, PlayerRef p);
  static void SpawnRangeEntity(fw::Frame& f, PlayerRef p, std::int32_t weaponId);

  // The mastery pairs of a runtime player: nothing unless both lists have
  // the same length; a repeated key keeps its first value.
  static std::vector<std::pair<std::int32_t, std::int32_t>> MasteryPairs(const RuntimePlayer& rp);
  // The upgrade ids of a runtime player that its weapon can carry: ids of
  // the weapon row's two upgrade branches, each once, at most one per
  // group, and only from groups its level has opened (group i opens at
  // level 3 x (i + 1)). The list comes from the other device, so anything
  // else is dropped rather than handed to the skills.
  static std::vector<std::int32_t> AcceptedUpgrades(const data::WeaponTable& weaponRow, std::int32_t weaponLevel,
                                                    const std::vector<std::int32_t>& upgradeIds);
};

// Reacts to the framework's player-added signal.
class PlayerSpawnSystem : public fw::SystemBase, public fw::ISignalOnPlayerAdded {
 public:
  std::string_view Name() const override { return "PlayerSpawnSystem"; }
  void OnPlayerAdded(fw::Frame& f, PlayerRef player, bool firstTime) override;
};

}  // namespace bc::sim
