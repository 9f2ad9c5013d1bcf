/*
 * Carries out the named steps of the spawn section, from camera move and warning markers to the
 * spawning of patterns and normal enemies. Play maps a name to its action, and an action that
 * returns false is played again on the next tick. Waiting actions go through Timed and share one
 * SectionTimer, while SpawnEnemyPattern keeps its progress in the spawner's entries. Actions that
 * look at PatternIdList must play before SetEnemyPatternSpawner, which empties it.
 */
#include "sim/spawn/spawn_actions.h"

#include <array>
#include <utility>

#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/free_enemy_spawn.h"
#include "sim/sections/section_components.h"
#include "sim/sections/section_data_assets.h"
#include "sim/spawn/pattern_ids.h"
#include "sim/spawn/pattern_spawn.h"
#include "sim/spawn/pattern_spawn_data.h"
#include "sim/spawn/spawner_entries_builder.h"
#include "sim/spawn/stage_patterns.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

// The timed-action pattern of the spawn actions: without its entry in the
// asset an action does no work and is done; otherwise it starts once,
// waits its duration on the section's timer and is done.
template <typename Start>
bool Timed(fw::Frame& f, const SpawnSectionData& data, std::string_view name, Start&& start) {
  if (data.FindAction(name) == nullptr) return true;
  auto& timer = BattleFrame::Of(f).Section<SpawnSectionComponent>().SectionTimer;
  // An unset timer means the action has not started. Setting it below is what keeps start() from
  // running again on later ticks.
  if (!timer.IsSet()) {
    start();
    timer = fw::FrameTimer::FromFrames(f, data.TicksOf(f, name));
  }
  if (timer.IsRunning(f)) return false;
  // The timer is shared by the section's actions; left set, it would make the next one skip its
  // start.
  timer.Reset();
  return true;
}

std::vector<std::int32_t> PatternIds(fw::Frame& f) {
  const auto& g = BattleFrame::Of(f).Globals();
  return f.TryResolveList(g.PatternIdList) ? f.ResolveList(g.PatternIdList).ToVector() : std::vector<std::int32_t>{};
}

bool IsBossEnemy(std::int32_t id) {
  const auto row = data::TableLoader::GetTable<data::EnemyTable>(id);
  // An id without a table row counts as an ordinary enemy.
  return row && row->EnemyClass == data::EEnemyClass::Boss;
}

void PlaceMarker(BattleFrame& f, const PointInfo& point) {
  const auto* prototype = IsBossEnemy(point.enemyType) ? AssetGetter::GetBossPatternNotifyPrototype(f) : AssetGetter::GetPatternNotifyPrototype(f);
  if (prototype == nullptr) {
    f.Log(fw::LogLevel::Error, "No warning marker template");
    return;
  }
  const EntityRef marker = f.Create(*prototype);
  // Teleport needs a transform, so one is added when the prototype brings none.
  if (!f.Has<fw::Transform2D>(marker)) f.Add<fw::Transform2D>(marker);
  f.Get<fw::Transform2D>(marker).Teleport(f.Number, FPVector2(Tools::ConvertToFP(point.point.x), Tools::ConvertToFP(point.point.y)));
  // RemoveNotify destroys just the markers in this list, so each one is recorded. The list is not
  // checked here; AlertSpawnPoint does that before placing any.
  f.ResolveList(f.Globals().PatternNotifyList).Add(marker);
}

}  // namespace

bool SpawnActions::MoveToCenter(fw::Frame& frame, const SpawnSectionData& data) {
  auto& f = BattleFrame::Of(frame);
  if (f.Globals().IsBossStage) return true;
  const auto wave = FreeEnemySpawn::CurrentWaveRow(f);
  // Without a wave row or patterns there is nothing to show, so the action ends without raising
  // events or waiting.
  if (!wave || wave->PatternCount <= 0) return true;
  return Timed(f, data, "MoveToCenter", [&] {
    // The effect belongs to wave 1 alone, while the camera event is raised for each wave that has
    // patterns.
    if (wave->WaveIndex == 1) f.RaiseEvent(EventPlayEffect{0});
    f.RaiseEvent(EventEnemyPatternSpawnCamera{true});
  });
}

bool SpawnActions::MoveToCenter_BossStage(fw::Frame& frame, const SpawnSectionData& data) {
  auto& f = BattleFrame::Of(frame);
  if (!f.Globals().IsBossStage || PatternIds(f).empty()) return true;
  return Timed(f, data, "MoveToCenter_BossStage", [&] { f.RaiseEvent(EventEnemyPatternSpawnCamera{true}); });
}

bool SpawnActions::SetNextStagePattern(fw::Frame& frame) {
  auto& g = BattleFrame::Of(frame).Globals();
  // Outside its own stage kind this does nothing and is done, as is its boss counterpart, so a
  // section can play both in turn.
  if (!g.IsBossStage) StagePatterns::SetStagePattern(frame, g.StageTurn + 1);
  return true;
}

bool SpawnActions::SetNextBossStagePattern(fw::Frame& frame) {
  auto& g = BattleFrame::Of(frame).Globals();
  if (g.IsBossStage) StagePatterns::SetBossStagePattern(frame, g.BossStageTurn + 1);
  return true;
}

bool SpawnActions::AlertSpawnPoint(fw::Frame& frame, const SpawnSectionData& data) {
  auto& f = BattleFrame::Of(frame);
  const auto ids = PatternIds(f);
  // No markers are placed on stage turn 1, and the action's duration is not waited out either.
  if (ids.empty() || f.Globals().StageTurn == 1) return true;
  return Timed(f, data, "AlertSpawnPoint", [&] {
    const auto* patterns = Pattern_Spawn::Get(f);
    // This leaves only the start step: Timed still sets the timer, so the action lasts its full
    // duration even with no marker placed.
    if (patterns == nullptr || !f.TryResolveList(f.Globals().PatternNotifyList)) return;
    for (const std::int32_t id : ids) {
      const SpawnInfo* info = patterns->Find(id);
      if (info == nullptr) continue;
      for (const auto& group : info->spawnGroups) {
        for (const auto& point : group.spawnPoints) PlaceMarker(f, point);
      }
    }
  });
}

bool SpawnActions::RemoveNotify(fw::Frame& frame) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  if (!f.TryResolveList(g.PatternNotifyList)) return true;
  auto markers = f.ResolveList(g.PatternNotifyList);
  // The loop runs over a copy of the list, and Clear then drops the references to destroyed
  // entities, so playing this again is harmless.
  for (const EntityRef e : markers.ToVector()) f.Destroy(e);
  markers.Clear();
  return true;
}

bool SpawnActions::SetEnemyPatternSpawner(fw::Frame& f) { return SpawnerEntriesBuilder::Build(f); }

bool SpawnActions::SpawnEnemyPattern(fw::Frame& frame, const SpawnSectionData& data) {
  auto& f = BattleFrame::Of(frame);
  // Runs on each tick of this action, before the spawner check, so markers disappear even when
  // there is no spawner.
  RemoveNotify(f);
  auto* spawner = EnemyPatternSpawner::Of(f);
  if (spawner == nullptr) return true;
  auto entries = f.ResolveList(spawner->PatternSpawnDataList);
  const int count = entries.Count();
  for (int i = 0; i < count; ++i) {
    // This is a copy; the spawn call changes its clock, group index and end flag, and without the
    // Set below that progress would be lost each tick.
    PatternSpawnData entry = entries.Get(i);
    // Ended entries are passed over, so entries play strictly one after another in list order.
    if (entry.IsPatternEnd || !IsSpawnablePatternId(entry.PatternId)) continue;
    const bool done = IsEnemyPatternId(entry.PatternId)
                          ? EnemyPatternSpawner::SpawnPatternEnemy(f, entry, Tools::ConvertToFP(data.delayTimeMonsterAlert))
                          : EnemyPatternSpawner::SpawnPatternProjectile(f, entry);
    entries.Set(i, entry);
    // At most one entry advances per tick. With two entries, the tick that ends entry 0 returns
    // false, and entry 1 gets its first tick on the next call.
    if (!done || i + 1 < count) return false;
    // The last entry has ended: free the entries now, so they do not pile
    // up in the list turn after turn.
    EnemyPatternSpawner::SetPatternEnd(f);
    return true;
  }
  // Reached when no entry was left to play. An empty list passes straight through and ends the
  // spawn at once, while an entry that is not marked ended keeps the action going.
  for (int i = 0; i < count; ++i) {
    if (!entries.Get(i).IsPatternEnd) return false;
  }
  EnemyPatternSpawner::SetPatternEnd(f);
  return true;
}

bool SpawnActions::SpawnEnemyNormal(fw::Frame& frame, const SpawnSectionData& data) {
  auto& f = BattleFrame::Of(frame);
  if (f.Globals().IsBossStage) return true;
  const auto wave = FreeEnemySpawn::CurrentWaveRow(f);
  // A wave that lists no enemy ids ends here, without the wait.
  if (!wave || wave->EnemyIds.empty()) return true;
  return Timed(f, data, "SpawnEnemyNormal", [&] { FreeEnemySpawn::Spawn(f, *wave); });
}

std::optional<bool> SpawnActions::Play(fw::Frame& f, const SpawnSectionData& data, std::string_view name) {
  if (name == "MoveToCenter") return MoveToCenter(f, data);
  if (name == "MoveToCenter_BossStage") return MoveToCenter_BossStage(f, data);
  if (name == "SetNextStagePattern") return SetNextStagePattern(f);
  if (name == "SetNextBossStagePattern") return SetNextBossStagePattern(f);
  if (name == "AlertSpawnPoint") return AlertSpawnPoint(f, data);
  if (name == "RemoveNotify") return RemoveNotify(f);
  if (name == "SetEnemyPatternSpawner") return SetEnemyPatternSpawner(f);
  if (name == "SpawnEnemyPattern") return SpawnEnemyPattern(f, data);
  if (name == "SpawnEnemyNormal") return SpawnEnemyNormal(f, data);
  // An empty result means the name is unknown, which callers must keep apart from false, meaning
  // not done yet.
  return std::nullopt;
}

}  // namespace bc::sim
