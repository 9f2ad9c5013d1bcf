/*
 * Builds the Pattern_Spawn asset from JSON and looks patterns up in it. RegisterSpawnAssetTypes
 * hands FromJson to the store, which reads each pattern, its groups and their points through the
 * small typed readers. Those take an absent or null field as a default and throw FormatException
 * on a wrong type, so a malformed pattern stops the load instead of spawning something odd.
 */
#include "sim/spawn/pattern_spawn.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "sim/state/asset_getter.h"

namespace bc::sim {
namespace {

// An absent key and an explicit null look the same to the callers. The null is static because a
// reference to it is returned.
const core::Json& Field(const core::Json& j, const char* key) {
  static const core::Json kNull;
  const auto it = j.find(key);
  return it == j.end() ? kNull : *it;
}

float ReadFloat(const core::Json& j, const char* key, float fallback = 0) {
  const auto& v = Field(j, key);
  if (v.is_null()) return fallback;
  if (!v.is_number()) throw core::FormatException(std::string("Pattern_Spawn: ") + key + " must be a number");
  return v.get<float>();
}

// Stricter than ReadFloat: a number written as 2.0 is not an integer and throws.
std::int32_t ReadInt(const core::Json& j, const char* key) {
  const auto& v = Field(j, key);
  if (v.is_null()) return 0;
  if (!v.is_number_integer()) throw core::FormatException(std::string("Pattern_Spawn: ") + key + " must be an integer");
  return v.get<std::int32_t>();
}

// Returns a reference into j, or to a static empty list, so j must outlive its use.
const core::Json& ReadList(const core::Json& j, const char* key) {
  static const core::Json kEmpty = core::Json::array();
  const auto& v = Field(j, key);
  if (v.is_null()) return kEmpty;
  if (!v.is_array()) throw core::FormatException(std::string("Pattern_Spawn: ") + key + " must be a list");
  return v;
}

// Exact to the nearest 1/65536; only done when the asset loads.
FP ToFp(float v) { return FP::FromRaw(static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 65536.0))); }

// Yaw of a unit quaternion: atan2(2 (wz + xy), 1 - 2 (y^2 + z^2)).
FP AngleAboutZ(const PatternQuaternion& q) {
  const FP x = ToFp(q.x), y = ToFp(q.y), z = ToFp(q.z), w = ToFp(q.w);
  // A quarter turn has z = w = 0.7071 and x = y = 0: the terms are about 1 and 0, and the angle is
  // half of pi. The result is in radians.
  return fw::FPMath::Atan2(FP(2) * (w * z + x * y), FP::_1 - FP(2) * (y * y + z * z));
}

PointInfo ReadPoint(const core::Json& j) {
  PointInfo p;
  const auto& point = Field(j, "point");
  if (!point.is_null()) {
    if (!point.is_object()) throw core::FormatException("Pattern_Spawn: point must be an object");
    p.point = {ReadFloat(point, "x"), ReadFloat(point, "y"), ReadFloat(point, "z")};
  }
  p.enemyType = ReadInt(j, "enemyType");
  p.projectileType = ReadInt(j, "projectileType");
  const auto& rotation = Field(j, "rotation");
  if (!rotation.is_null()) {
    if (!rotation.is_object()) throw core::FormatException("Pattern_Spawn: rotation must be an object");
    // Only w falls back to 1, so an empty rotation object reads as the identity, whose angle is 0.
    p.rotation = {ReadFloat(rotation, "x"), ReadFloat(rotation, "y"), ReadFloat(rotation, "z"), ReadFloat(rotation, "w", 1)};
    // Worked out once at load, so spawning can use a ready fixed-point angle instead of the float
    // quaternion.
    p.rotationZ = AngleAboutZ(p.rotation);
  }
  return p;
}

SpawnGroup ReadGroup(const core::Json& j) {
  SpawnGroup g;
  g.idx = ReadInt(j, "idx");
  g.delayTime = ReadFloat(j, "delayTime");
  const auto& random = Field(j, "isEnemyRandom");
  // Checked apart from the read below, so that null means false while a number or string throws.
  if (!random.is_null() && !random.is_boolean()) throw core::FormatException("Pattern_Spawn: isEnemyRandom must be true or false");
  g.isEnemyRandom = random.is_boolean() && random.get<bool>();
  for (const auto& id : ReadList(j, "randomEnemyTypes")) {
    if (!id.is_number_integer()) throw core::FormatException("Pattern_Spawn: randomEnemyTypes must hold integers");
    g.randomEnemyTypes.push_back(id.get<std::int32_t>());
  }
  for (const auto& point : ReadList(j, "spawnPoints")) g.spawnPoints.push_back(ReadPoint(point));
  return g;
}

}  // namespace

// With a repeated id the first pattern in file order wins. The pointer leads into infos and holds
// only while that list is unchanged.
const SpawnInfo* Pattern_Spawn::Find(std::int32_t id) const {
  for (const auto& info : infos) {
    if (info.id == id) return &info;
  }
  return nullptr;
}

std::unique_ptr<fw::AssetObject> Pattern_Spawn::FromJson(const core::Json& body) {
  auto asset = std::make_unique<Pattern_Spawn>();
  const auto& path = Field(body, "spawnPatternPath");
  // Unlike the other fields, a path of the wrong type is ignored and stays empty.
  if (path.is_string()) asset->spawnPatternPath = path.get<std::string>();
  for (const auto& j : ReadList(body, "infos")) {
    SpawnInfo info;
    info.id = ReadInt(j, "id");
    const auto& groups = ReadList(j, "spawnGroups");
    // Tested before any group is read; a pattern with exactly kMaxGroups groups still passes.
    if (groups.size() > kMaxGroups) {
      throw core::FormatException("Pattern_Spawn: pattern " + std::to_string(info.id) + " has more than " + std::to_string(kMaxGroups) +
                                  " groups");
    }
    for (const auto& g : groups) info.spawnGroups.push_back(ReadGroup(g));
    asset->infos.push_back(std::move(info));
  }
  return asset;
}

// The cast gives nullptr when the asset is absent or of another type, so callers must check.
const Pattern_Spawn* Pattern_Spawn::Get(const fw::Frame& f) { return dynamic_cast<const Pattern_Spawn*>(AssetGetter::GetPatternSpawner(f)); }

void RegisterSpawnAssetTypes(fw::AssetStore& store) { store.RegisterType(Pattern_Spawn::kTypeName, Pattern_Spawn::FromJson); }

}  // namespace bc::sim
