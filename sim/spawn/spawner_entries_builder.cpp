/*
 * Prepares the spawner for a wave by turning listed pattern ids into entries. Build first settles
 * one pair of levels for the whole wave, then flattens each pattern's groups into parallel
 * per-point lists with PointsOf and hands them to AddPatternInfo. Ids that cannot be used are
 * logged and skipped, and the list is cleared at the end so that the same ids are not built twice.
 */
#include "sim/spawn/spawner_entries_builder.h"

#include "sim/enemies/free_enemy_spawn.h"
#include "sim/spawn/pattern_ids.h"
#include "sim/spawn/pattern_spawn.h"
#include "sim/spawn/pattern_spawn_data.h"
#include "sim/spawn/stage_patterns.h"
#include "sim/state/battle_frame.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

struct Levels {
  int Hp = 0;
  int Atk = 0;
};

// Positions, types, group positions and rotations of every point, and one
// delay per group. A random group draws one enemy for all its points.
// Projectile patterns take each point's projectileType.
PatternPoints PointsOf(fw::Frame& f, const SpawnInfo& info) {
  PatternPoints out;
  const bool projectiles = IsProjectilePatternId(info.id);
  for (std::size_t k = 0; k < info.spawnGroups.size(); ++k) {
    const SpawnGroup& group = info.spawnGroups[k];
    std::optional<std::int32_t> randomEnemy;
    if (group.isEnemyRandom && !group.randomEnemyTypes.empty()) {
      // One draw is made per random group, even in a projectile pattern that then ignores it.
      // Adding or dropping a draw shifts the later results of the frame's RNG.
      const auto r = f.RNG.Next(0, static_cast<std::int32_t>(group.randomEnemyTypes.size()));
      randomEnemy = group.randomEnemyTypes[static_cast<std::size_t>(r)];
    }
    for (const PointInfo& point : group.spawnPoints) {
      out.Positions.emplace_back(Tools::ConvertToFP(point.point.x), Tools::ConvertToFP(point.point.y));
      out.Types.push_back(projectiles ? point.projectileType : randomEnemy.value_or(point.enemyType));
      // The loop position is stored, not group.idx, because it has to index Times.
      out.Groups.push_back(static_cast<std::uint8_t>(k));
      out.Rotations.push_back(point.rotationZ);
    }
    // Pushed even for a group without points; otherwise the delays of later groups would move to
    // the wrong position.
    out.Times.push_back(Tools::ConvertToFP(group.delayTime));
  }
  return out;
}

// Empty means the wave has no boss rows at all. Rows without one for the current BossStageTurn
// give levels of 0 instead, and building goes on.
std::optional<Levels> BossStageLevels(fw::Frame& f) {
  const auto rows = StagePatterns::BossRowsOfWave(f);
  if (rows.empty()) return std::nullopt;
  const auto& g = BattleFrame::Of(f).Globals();
  for (const auto& row : rows) {
    if (row->SpawnIndex != g.BossStageTurn) continue;
    // Levels grow linearly with the boss waves already built: a base of 10 with 2 added per wave
    // gives 16 when the count is 3.
    const int waves = g.BossStageWaveCount;
    return Levels{row->HpBaseLevel + waves * row->HpAddLevel, row->AtkBaseLevel + row->AtkAddLevel * waves};
  }
  return Levels{};
}

}  // namespace

bool SpawnerEntriesBuilder::Build(fw::Frame& frame) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  Levels levels;
  if (g.IsBossStage) {
    const auto boss = BossStageLevels(f);
    // Leaves before the count and the list are touched, so the ids stay listed.
    if (!boss) return true;
    levels = *boss;
  } else if (const auto wave = FreeEnemySpawn::CurrentWaveRow(f)) {
    levels = {wave->PatternHpLevel, wave->PatternAtkLevel};
  } else {
    f.Log(fw::LogLevel::Error, "스테이지 테이블이 없다...");
  }

  if (!f.TryResolveList(g.PatternIdList)) return true;
  auto ids = f.ResolveList(g.PatternIdList);
  const auto* patterns = Pattern_Spawn::Get(f);
  for (const std::int32_t id : ids.ToVector()) {
    // An id outside the pattern ranges could never spawn and would hold
    // the spawn section for ever; it is left out.
    if (!IsSpawnablePatternId(id)) {
      f.Log(fw::LogLevel::Error, "Pattern id " + std::to_string(id) + " is outside the pattern ranges and is not spawned");
      continue;
    }
    const SpawnInfo* info = patterns != nullptr ? patterns->Find(id) : nullptr;
    if (info == nullptr) {
      f.Log(fw::LogLevel::Error, "No spawn pattern " + std::to_string(id));
      continue;
    }
    EnemyPatternSpawner::AddPatternInfo(f, levels.Hp, levels.Atk, id, PointsOf(f, *info));
  }
  // Counted only after the levels are worked out, so this wave uses the count of the waves before
  // it.
  if (g.IsBossStage) g.BossStageWaveCount += 1;
  ids.Clear();
  return true;
}

}  // namespace bc::sim
