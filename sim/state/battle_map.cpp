/*
 * Turns a map asset's JSON into a checked list of walls, and that list into entities of a frame.
 * FromJson does the first half and throws a FormatException at the first bad entry, so a map that
 * loads holds checked data that CreateEntities uses without testing it again. At game start
 * CreateFromRuntimeConfig joins the halves: it reads the asset path from the runtime
 * configuration, finds the loaded BattleMap and calls CreateEntities on it.
 */
#include "sim/state/battle_map.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/state/battle_physics.h"
#include "sim/state/components.h"
#include "sim/state/runtime_records.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

[[noreturn]] void Malformed(const std::string& what) { throw core::FormatException(std::string("BattleMap ") + what); }

FPVector2 ReadPoint(const core::Json& wall, const char* key, std::size_t index) {
  const auto it = wall.find(key);
  // Exactly two numbers are accepted, so [1, 2, 3] and ["1", 2] are both refused; a missing key
  // ends here too, because points have no default.
  if (it == wall.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    Malformed("wall " + std::to_string(index) + " field '" + key + "' must be two numbers");
  }
  // The JSON number passes through float first, so digits beyond float precision are lost before
  // the fixed-point conversion.
  return FPVector2(Tools::ConvertToFP((*it)[0].get<float>()), Tools::ConvertToFP((*it)[1].get<float>()));
}

BattleMap::WallSide ReadSide(const core::Json& wall, std::size_t index) {
  const auto it = wall.find("Side");
  // A missing or null side is an ordinary wall; any other value must match exactly, so "left" is
  // an error.
  if (it == wall.end() || it->is_null()) return BattleMap::WallSide::None;
  if (it->is_string() && *it == "Left") return BattleMap::WallSide::Left;
  if (it->is_string() && *it == "Right") return BattleMap::WallSide::Right;
  Malformed("wall " + std::to_string(index) + " field 'Side' must be \"Left\" or \"Right\"");
}

}  // namespace

std::unique_ptr<fw::AssetObject> BattleMap::FromJson(const core::Json& body) {
  auto map = std::make_unique<BattleMap>();
  const auto walls = body.find("Walls");
  // A body without walls is a valid, empty map, not a failure.
  if (walls == body.end() || walls->is_null()) return map;
  if (!walls->is_array()) Malformed("field 'Walls' must be a list");
  // Checked before any entry is read: 64 walls pass, 65 throw.
  if (walls->size() > kMaxWalls) Malformed("has more than " + std::to_string(kMaxWalls) + " walls");
  bool seenLeft = false;
  bool seenRight = false;
  for (std::size_t i = 0; i < walls->size(); ++i) {
    const auto& entry = (*walls)[i];
    if (!entry.is_object()) Malformed("wall " + std::to_string(i) + " must be an object");
    Wall wall;
    wall.Side = ReadSide(entry, i);
    wall.Position = ReadPoint(entry, "Position", i);
    wall.HalfExtents = ReadPoint(entry, "HalfExtents", i);
    // The test runs on the converted values, so a tiny positive number that becomes 0 in fixed
    // point is refused as well.
    if (wall.HalfExtents.X <= FP::_0 || wall.HalfExtents.Y <= FP::_0) {
      Malformed("wall " + std::to_string(i) + " field 'HalfExtents' must be above 0");
    }
    // For a wall without a side this binds to seenRight, which does no harm because the block
    // below runs only for a named side.
    bool& seen = wall.Side == WallSide::Left ? seenLeft : seenRight;
    if (wall.Side != WallSide::None) {
      // MapData has one reference per side, so a second "Left" wall would replace the first in
      // CreateEntities.
      if (seen) Malformed("has a second wall on one side");
      seen = true;
    }
    map->Walls.push_back(wall);
  }
  return map;
}

EntityRef BattleMap::CreateEntities(fw::Frame& f) const {
  const std::int32_t layer = BattleLayers().NameToLayer("Wall");
  const EntityRef map = f.Create();
  f.Add(map, fw::Transform2D::Create(FPVector2::Zero()));
  // A side that no wall claims keeps its default EntityRef in this record.
  MapData data;
  for (const Wall& wall : Walls) {
    const EntityRef e = f.Create();
    f.Add(e, fw::Transform2D::Create(wall.Position));
    f.Add(e, fw::PhysicsCollider2D::CreateBox(wall.HalfExtents, FP::_0, layer));
    f.Add(e, WallData{});
    if (wall.Side == WallSide::Left) data.LeftWallEntity = e;
    if (wall.Side == WallSide::Right) data.RightWallEntity = e;
  }
  // Added after the loop, because the side references are known only once the wall entities exist.
  f.Add(map, data);
  return map;
}

void BattleMap::CreateFromRuntimeConfig(fw::Frame& f) {
  std::string path;
  try {
    path = RuntimeConfig::FromJson(f.RuntimeConfig()).Map.Path;
  } catch (const core::FormatException& e) {
    f.Log(fw::LogLevel::Error, std::string("The runtime configuration cannot be read, so the battle has no map: ") + e.what());
    return;
  }
  // An empty path means a battle without a map and is not logged.
  if (path.empty()) return;
  const auto* map = f.FindAsset<BattleMap>(path);
  if (map == nullptr) {
    f.Log(fw::LogLevel::Error, "No map asset at " + path);
    return;
  }
  map->CreateEntities(f);
}

}  // namespace bc::sim
