#pragma once

#include <cstdint>
#include <vector>

#include "sim/spawn/pattern_spawn.h"

namespace bc::sim {

// What the authoring tool reads off one pattern template (its groups in
// the template's order, each group's enemy spawn points in hierarchy
// order); the template objects themselves stay on the authoring side.
struct PatternTemplatePoint {
  PatternVector3 worldPosition;
  float worldRotationZ = 0;  // degrees about the view axis
  std::int32_t mEnemyId = 0;
  std::int32_t mProjectileType = 0;
};

struct PatternTemplateGroup {
  std::int32_t mGroupIndex = 0;
  float mSpawnDelayTime = 0;
  bool isRandomGroup = false;
  std::vector<std::int32_t> randomEnemyList;
  std::vector<PatternTemplatePoint> spawnPoints;
};

struct PatternTemplate {
  std::int32_t number = 0;  // the template's file name
  std::vector<PatternTemplateGroup> groups;
};

// Pattern_Spawn.Generate: replaces the asset's infos with one SpawnInfo per
// template, in the given order.
void GeneratePatternSpawn(Pattern_Spawn& asset, const std::vector<PatternTemplate>& templates);

// The asset's body as the store reads it ({"type": "Pattern_Spawn", ...}).
core::Json PatternSpawnToJson(const Pattern_Spawn& asset);

}  // namespace bc::sim
