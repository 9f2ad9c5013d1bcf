/*
 * Manages the spawner entity and the frame memory behind its patterns. AddPatternInfo copies a
 * pattern's points into five new frame lists and appends an entry that holds their handles. Those
 * lists are freed on two paths, SetPatternEnd and the component's removal hook, and both go
 * through FreeAllEntries; only the hook also frees the outer list.
 */
#include "sim/spawn/pattern_spawn_data.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {
namespace {

template <typename T>
List<T> CopyToFrame(fw::Frame& f, const std::vector<T>& values) {
  List<T> list = f.AllocateList<T>(static_cast<std::uint32_t>(values.size()));
  auto view = f.ResolveList(list);
  for (const T& v : values) view.Add(v);
  return list;
}

template <typename T>
void FreeIfLive(fw::Frame& f, List<T>& list) {
  // The handle is reset even when nothing was freed, so a second call on the same variable does
  // nothing.
  if (!list.IsNull() && f.TryResolveList(list)) f.FreeList(list);
  list = {};
}

void FreeEntryLists(fw::Frame& f, PatternSpawnData& entry) {
  FreeIfLive(f, entry.SpawnGroupList);
  FreeIfLive(f, entry.SpawnTypeList);
  FreeIfLive(f, entry.SpawnRotationList);
  FreeIfLive(f, entry.SpawnTimeList);
  FreeIfLive(f, entry.SpawnPosList);
}

void FreeAllEntries(fw::Frame& f, EnemyPatternSpawner& spawner) {
  if (spawner.PatternSpawnDataList.IsNull() || !f.TryResolveList(spawner.PatternSpawnDataList)) return;
  auto list = f.ResolveList(spawner.PatternSpawnDataList);
  // The loop works on copies, so the handles reset here are not those in the frame list. Clear
  // must follow, or the stored entries would keep handles to freed lists.
  for (PatternSpawnData entry : list.ToVector()) FreeEntryLists(f, entry);
  list.Clear();
}

}  // namespace

EntityRef EnemyPatternSpawner::Create(fw::Frame& f) {
  const EntityRef e = f.Create();
  EnemyPatternSpawner s;
  s.PatternSpawnDataList = f.AllocateList<PatternSpawnData>(8);
  s.BossSpawnTime = FP::_1;
  s.EnemyClearTime = FP::_0_50;
  s.MoveUpCameraTime = FP(2);
  s.WaitingTime = FP::_0;
  s.WarningTime = FP::_1;
  f.Add(e, s);
  return e;
}

EnemyPatternSpawner* EnemyPatternSpawner::Of(fw::Frame& f) {
  auto* s = f.TryGet<EnemyPatternSpawner>(BattleFrame::Of(f).Globals().EnemyPatternSpawner);
  // A spawner whose entry list does not resolve counts as absent, so callers can resolve
  // PatternSpawnDataList after a single null check.
  if (s != nullptr && !f.TryResolveList(s->PatternSpawnDataList)) return nullptr;
  return s;
}

void EnemyPatternSpawner::AddPatternInfo(fw::Frame& f, int hpLevel, int atkLevel, int patternId, const PatternPoints& points) {
  auto* spawner = Of(f);
  if (spawner == nullptr) {
    f.Log(fw::LogLevel::Error, "No pattern spawner for pattern " + std::to_string(patternId));
    return;
  }
  PatternSpawnData entry;
  entry.HpLevel = hpLevel;
  entry.AtkLevel = atkLevel;
  entry.PatternId = patternId;
  entry.SpawnGroupList = CopyToFrame(f, points.Groups);
  entry.SpawnTypeList = CopyToFrame(f, points.Types);
  entry.SpawnRotationList = CopyToFrame(f, points.Rotations);
  entry.SpawnTimeList = CopyToFrame(f, points.Times);
  entry.SpawnPosList = CopyToFrame(f, points.Positions);
  // The entry is added last, once all its handles are set, since the list receives it by value.
  f.ResolveList(spawner->PatternSpawnDataList).Add(entry);
}

void EnemyPatternSpawner::SetPatternEnd(fw::Frame& f) {
  auto* spawner = Of(f);
  if (spawner == nullptr) return;
  FreeAllEntries(f, *spawner);
  spawner->IsWaitForSpawnEnd = true;
}

void AddSpawnState(fw::Schema& schema) {
  fw::ComponentHooks<EnemyPatternSpawner> hooks;
  // Entries go first because their handles are reachable only through the outer list; freeing that
  // list first would leave the inner lists allocated.
  hooks.OnRemoved = [](fw::Frame& f, EntityRef, EnemyPatternSpawner& s) {
    FreeAllEntries(f, s);
    if (!s.PatternSpawnDataList.IsNull() && f.TryResolveList(s.PatternSpawnDataList)) f.FreeList(s.PatternSpawnDataList);
  };
  schema.AddComponent<EnemyPatternSpawner>("EnemyPatternSpawner", hooks);
}

}  // namespace bc::sim
