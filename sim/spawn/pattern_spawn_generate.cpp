/*
 * Turns authored templates into the asset's patterns and writes them out as JSON.
 * GeneratePatternSpawn copies each template field by field, keeping group and point order, and
 * turns z angles in degrees into quaternions; PatternSpawnToJson then mirrors the same nesting.
 * Neither touches a point's rotationZ, which is derived from the quaternion when the pattern
 * loads.
 */
#include "sim/spawn/pattern_spawn_generate.h"

#include <cmath>

namespace bc::sim {
namespace {

// A turn about z as a unit quaternion.
PatternQuaternion AboutZ(float degrees) {
  // Quaternions hold half the turn, so degrees become radians by pi/360 rather than pi/180. For 90
  // degrees half is about 0.785, giving z and w of about 0.707 each; 0 degrees gives z 0 and w 1.
  const double half = static_cast<double>(degrees) * 3.14159265358979323846 / 360.0;
  return {0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
}

}  // namespace

void GeneratePatternSpawn(Pattern_Spawn& asset, const std::vector<PatternTemplate>& templates) {
  // Clearing first makes a second run replace the patterns instead of appending duplicates, which
  // matters because Find takes the first match. spawnPatternPath is left as it was.
  asset.infos.clear();
  for (const auto& t : templates) {
    SpawnInfo info;
    info.id = t.number;
    for (const auto& g : t.groups) {
      SpawnGroup group;
      group.idx = g.mGroupIndex;
      group.delayTime = g.mSpawnDelayTime;
      group.isEnemyRandom = g.isRandomGroup;
      group.randomEnemyTypes = g.randomEnemyList;
      for (const auto& p : g.spawnPoints) {
        PointInfo point;
        point.point = p.worldPosition;
        point.enemyType = p.mEnemyId;
        point.projectileType = p.mProjectileType;
        point.rotation = AboutZ(p.worldRotationZ);
        group.spawnPoints.push_back(point);
      }
      info.spawnGroups.push_back(std::move(group));
    }
    asset.infos.push_back(std::move(info));
  }
}

core::Json PatternSpawnToJson(const Pattern_Spawn& asset) {
  core::Json infos = core::Json::array();
  for (const auto& info : asset.infos) {
    core::Json groups = core::Json::array();
    for (const auto& g : info.spawnGroups) {
      core::Json points = core::Json::array();
      for (const auto& p : g.spawnPoints) {
        points.push_back({{"point", {{"x", p.point.x}, {"y", p.point.y}, {"z", p.point.z}}},
                          {"enemyType", p.enemyType},
                          {"projectileType", p.projectileType},
                          {"rotation", {{"x", p.rotation.x}, {"y", p.rotation.y}, {"z", p.rotation.z}, {"w", p.rotation.w}}}});
      }
      groups.push_back({{"idx", g.idx},
                        {"delayTime", g.delayTime},
                        {"isEnemyRandom", g.isEnemyRandom},
                        {"randomEnemyTypes", g.randomEnemyTypes},
                        {"spawnPoints", std::move(points)}});
    }
    infos.push_back({{"id", info.id}, {"spawnGroups", std::move(groups)}});
  }
  return {{"type", Pattern_Spawn::kTypeName}, {"spawnPatternPath", asset.spawnPatternPath}, {"infos", std::move(infos)}};
}

}  // namespace bc::sim
