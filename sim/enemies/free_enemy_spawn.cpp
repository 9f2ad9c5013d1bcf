/*
 * Finds the table row of the current wave and creates the enemies it lists at random border
 * points. The row holds parallel lists: one index gives an enemy id, its count and its levels.
 * Positions come from the frame's random generator, so the number and order of draws are part of
 * the simulation's result.
 */
#include "sim/enemies/free_enemy_spawn.h"

#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

// Lists may be shorter than the ids: with ids {7, 9} and counts {3}, enemy 7 spawns three times
// and enemy 9 not at all.
std::int32_t At(const data::IntList& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

FPVector2 BorderPoint(fw::Frame& f) {
  // Both signs are drawn whichever side is chosen, so every point uses five draws. Reordering them
  // would shift every later random result.
  const FP sx = f.RNG.NextInclusive(0, 1) == 0 ? FP::Minus_1 : FP::_1;
  const FP sy = f.RNG.NextInclusive(0, 1) == 0 ? FP::Minus_1 : FP::_1;
  const std::int32_t side = f.RNG.NextInclusive(1, 2);
  if (side == 2) {
    // Side 2 is the left or right edge: 13.5 with sx -1 gives x = -13.5, while y is free from -14
    // to 14. Side 1 swaps the axes.
    const FP x = f.RNG.NextInclusive(FP(13), FP(14)) * sx;
    const FP y = f.RNG.NextInclusive(FP(-14), FP(14));
    return FPVector2(x, y);
  }
  const FP x = f.RNG.NextInclusive(FP(-14), FP(14));
  const FP y = f.RNG.NextInclusive(FP(13), FP(14)) * sy;
  return FPVector2(x, y);
}

}  // namespace

std::shared_ptr<const data::StageTable> FreeEnemySpawn::CurrentWaveRow(fw::Frame& frame) {
  const auto& g = BattleFrame::Of(frame).Globals();
  const auto rows = data::TableLoader::GetTableList<data::StageTable>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    // The first row matching both mode and wave wins.
    if (row->GroupIdx == g.ModeId && row->WaveIndex == g.StageTurn) return row;
  }
  return nullptr;
}

int FreeEnemySpawn::Spawn(fw::Frame& frame, const data::StageTable& wave) {
  auto& f = BattleFrame::Of(frame);
  if (f.Globals().IsBossStage) return 0;
  int made = 0;
  for (std::size_t i = 0; i < wave.EnemyIds.size(); ++i) {
    const std::int32_t id = wave.EnemyIds[i];
    // An id of 0 marks an empty place in the list.
    if (id == 0) continue;
    const auto row = data::TableLoader::GetTable<data::EnemyTable>(id);
    const auto* prototype = AssetGetter::GetEnemyPrototype(f, id);
    if (!row || prototype == nullptr) {
      f.Log(fw::LogLevel::Error, "No enemy row or template for enemy " + std::to_string(id));
      continue;
    }
    for (std::int32_t n = 0; n < At(wave.EnemyCounts, i); ++n) {
      const EntityRef e = EnemyFrame::CreateEnemy(f, *prototype);
      if (!f.Has<fw::Transform2D>(e)) f.Add<fw::Transform2D>(e);
      if (!f.Has<EnemyModel>(e)) f.Add<EnemyModel>(e);
      // Placed before SetDefaultState, so the kind's Init already finds the enemy at its border
      // point.
      f.Get<fw::Transform2D>(e).Teleport(f.Number, BorderPoint(f), FP::_0);
      EnemyModelOps::SetDefaultState(f, e, *row, At(wave.EnemyHpLevel, i), At(wave.EnemyAtkLevel, i));
      // Raised after the defaults, because the hit range it carries is set there.
      f.RaiseEvent(EventEnemySpawned{e, f.Get<EnemyModel>(e).HitColliderRange});
      ++made;
    }
  }
  return made;
}

}  // namespace bc::sim
