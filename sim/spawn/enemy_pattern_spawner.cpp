/*
 * Spawns the enemies of one pattern entry, group by group, over repeated calls. A pattern with
 * bosses is announced first and held back for the alert delay; after that PatternGroupClock says
 * when a group is due and which points it has. The progress lives in the entry, and
 * SpawnPatternEnemy returns true once the clock has no further group to wait for.
 */
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/spawn/pattern_spawn_data.h"
#include "sim/spawn/pattern_spawn_lists.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

bool IsBossRow(const data::EnemyTable& row) { return row.EnemyClass == data::EEnemyClass::Boss; }

// Puts one enemy on the field; without a row or prototype it logs and returns before anything is
// created, so the other points of the group still spawn.
void SpawnEnemyAt(BattleFrame& f, const PatternSpawnData& entry, std::int32_t id, FPVector2 position) {
  const auto row = data::TableLoader::GetTable<data::EnemyTable>(id);
  const auto* prototype = AssetGetter::GetEnemyPrototype(f, id);
  if (!row || prototype == nullptr) {
    f.Log(fw::LogLevel::Error, "Pattern " + std::to_string(entry.PatternId) + ": no enemy row or template for enemy " + std::to_string(id));
    return;
  }
  const EntityRef e = EnemyFrame::CreateEnemy(f, *prototype);
  // The prototype may already bring these components; they are added only when absent, as the Get
  // calls below need both.
  if (!f.Has<fw::Transform2D>(e)) f.Add<fw::Transform2D>(e);
  if (!f.Has<EnemyModel>(e)) f.Add<EnemyModel>(e);
  if (IsBossRow(*row)) {
    f.Globals().CurBossCount += 1;
    f.RaiseEvent(EventSetBossHpBar{e, id});
  }
  f.Get<fw::Transform2D>(e).Teleport(f.Number, position);
  EnemyModelOps::SetDefaultState(f, e, *row, entry.HpLevel, entry.AtkLevel);
  // Raised last, so that the enemy is placed and has its default state when its spawn is
  // announced.
  f.RaiseEvent(EventEnemySpawned{e, f.Get<EnemyModel>(e).HitColliderRange});
}

}  // namespace

bool EnemyPatternSpawner::SpawnPatternEnemy(fw::Frame& frame, PatternSpawnData& entry, FP alertDelay) {
  auto& f = BattleFrame::Of(frame);
  // True from the announcing call on, so that call already adds to AlertTime: with a delay of 1
  // and a DeltaTime of 0.25, three calls return false and the fourth goes on to the clock. A
  // pattern without bosses skips the wait.
  if (EnemyAlert(f, entry)) {
    entry.AlertTime += f.DeltaTime;
    if (entry.AlertTime < alertDelay) return false;
  }
  PatternGroupClock clock(f, entry);
  if (!clock.Due()) return false;
  for (const int point : clock.PointsOfGroup()) {
    SpawnEnemyAt(f, entry, clock.Type(point), clock.Position(point));
  }
  if (!clock.Advance()) return false;
  auto& g = f.Globals();
  if (g.CurBossCount != 0) {
    // The pattern brought a boss: the battle is a boss stage from now on.
    g.IsBossStage = true;
    if (f.TryResolveList(g.PatternIdList)) f.ResolveList(g.PatternIdList).Clear();
    f.RaiseEvent(EventCrossFadeBgm{1});
  }
  return true;
}

bool EnemyPatternSpawner::EnemyAlert(fw::Frame& frame, PatternSpawnData& entry) {
  // Set after the announcement, so the events below go out once per entry.
  if (entry.IsAlertEnd) return true;
  auto& f = BattleFrame::Of(frame);
  entry.AlertTypeList = {};
  const auto types = f.ResolveList(entry.SpawnTypeList).ToVector();
  int count = 0;
  for (std::size_t j = 0; j < types.size(); ++j) {
    const auto row = data::TableLoader::GetTable<data::EnemyTable>(types[j]);
    if (!row || !IsBossRow(*row)) continue;
    // The warning names the bosses of the first three points only; a boss
    // further on is still counted and still spawns.
    if (j < static_cast<std::size_t>(entry.AlertTypeList.Length)) {
      // The index is the point, not the boss's rank: bosses at points 0 and 2 fill places 0 and 2,
      // and place 1 keeps its default.
      entry.AlertTypeList[static_cast<int>(j)] = FP(types[j]);
    } else {
      f.Log(fw::LogLevel::Error, "Pattern " + std::to_string(entry.PatternId) + ": the boss at point " + std::to_string(j) +
                                     " has no place in the boss warning");
    }
    count += 1;
    if (row->IsStageBoss) {
      // A stage boss raises its own event, with true and 1, besides the one with the full count
      // after the loop.
      f.RaiseEvent(EventStartBossSpawn{true, 1, {entry.AlertTypeList.begin(), entry.AlertTypeList.end()}});
    }
  }
  if (count == 0) return false;
  f.RaiseEvent(EventStartBossSpawn{false, count, {entry.AlertTypeList.begin(), entry.AlertTypeList.end()}});
  entry.IsAlertEnd = true;
  return true;
}

}  // namespace bc::sim
