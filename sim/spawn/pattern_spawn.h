#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

struct PatternVector3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

struct PatternQuaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
};

// One spawn point of a group.
struct PointInfo {
  PatternVector3 point;  // x and y are used
  std::int32_t enemyType = 0;
  std::int32_t projectileType = 0;
  PatternQuaternion rotation;
  // The rotation's angle about z in radians, worked out once when the
  // pattern loads (0 for an absent rotation), so the battle reads it as FP.
  FP rotationZ;
};

struct SpawnGroup {
  std::int32_t idx = 0;
  float delayTime = 0;  // seconds after the previous group
  bool isEnemyRandom = false;
  std::vector<std::int32_t> randomEnemyTypes;
  std::vector<PointInfo> spawnPoints;
};

struct SpawnInfo {
  std::int32_t id = 0;  // pattern id
  std::vector<SpawnGroup> spawnGroups;
};

// The baked spawn patterns (asset "Resources/AssetObject/SpawnPattern/
// Pattern_Spawn"), one SpawnInfo per pattern id.
class Pattern_Spawn : public fw::AssetObject {
 public:
  static constexpr const char* kTypeName = "Pattern_Spawn";
  // The spawner keeps a group's position in a byte.
  static constexpr std::size_t kMaxGroups = 255;

  std::string spawnPatternPath;
  std::vector<SpawnInfo> infos;

  // The pattern with that id (the first one listed), or nullptr.
  const SpawnInfo* Find(std::int32_t id) const;

  // Reads {"spawnPatternPath", "infos": [...]}; a malformed body raises
  // FormatException.
  static std::unique_ptr<fw::AssetObject> FromJson(const core::Json& body);
  // The battle's asset, or nullptr.
  static const Pattern_Spawn* Get(const fw::Frame& f);
};

// Registers the spawn family's asset types with the store.
void RegisterSpawnAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
