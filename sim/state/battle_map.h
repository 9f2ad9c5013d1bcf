#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/json.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The battle map, an authored asset named by the runtime configuration:
// the arena's walls as axis-aligned boxes. Content form:
//   {"type": "BattleMap", "Walls": [{"Side": "Left", "Position": [x, y],
//    "HalfExtents": [hx, hy]}, ...]}
// Numbers are in world units and enter through Tools.ConvertToFP; "Side"
// ("Left" or "Right", at most one wall each) marks the walls the map entity
// names, other walls leave it out.
class BattleMap : public fw::AssetObject {
 public:
  static constexpr const char* kTypeName = "BattleMap";
  static constexpr std::size_t kMaxWalls = 64;

  enum class WallSide { None, Left, Right };
  struct Wall {
    WallSide Side = WallSide::None;
    FPVector2 Position;
    FPVector2 HalfExtents;
  };

  std::vector<Wall> Walls;

  // Raises FormatException for a malformed body: a wall list that is not a
  // list or longer than kMaxWalls, a point that is not two numbers, a
  // half extent that is not above 0, an unknown or repeated side.
  static std::unique_ptr<fw::AssetObject> FromJson(const core::Json& body);

  // The map entity (Transform2D at the origin, MapData naming the side
  // walls) and one entity per wall in list order: Transform2D at the wall's
  // centre, a static box collider on the "Wall" layer, WallData. Returns the
  // map entity.
  EntityRef CreateEntities(fw::Frame& f) const;

  // The game start's map: the entities of the runtime configuration's map
  // asset. A configuration without a map makes none; a map path that names
  // no map asset, or a configuration that cannot be read, writes an error
  // line to the log and makes none.
  static void CreateFromRuntimeConfig(fw::Frame& f);
};

}  // namespace bc::sim
