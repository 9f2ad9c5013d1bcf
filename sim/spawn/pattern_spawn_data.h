#pragma once

#include <cstdint>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// One pattern being spawned, group after group. The five lists live in
// frame memory, owned by the entry and freed when the spawner's patterns
// end (EnemyPatternSpawner::SetPatternEnd).
//
// A point's group is stored as the position of its group in the pattern's
// list (not the authored idx), so SpawnGroupList and SpawnTimeList name a
// group the same way: group k spawns after SpawnTimeList[k] with the points
// whose SpawnGroupList entry is k. Enemy and projectile ids keep their full
// width.
struct PatternSpawnData {
  std::int32_t AtkLevel = 0;
  std::int32_t HpLevel = 0;
  std::int32_t PatternId = 0;
  std::uint8_t CurGroupIndex = 0;  // group spawned next
  std::uint8_t Filler0[3] = {};
  Bool32 IsAlertEnd;    // the boss warning of this pattern has been raised
  Bool32 IsPatternEnd;  // every group has spawned
  List<std::uint8_t> SpawnGroupList;  // group position of each point
  List<std::int32_t> SpawnTypeList;   // enemy (or projectile) id of each point
  List<FP> SpawnRotationList;         // angle about z of each point, radians
  List<FP> SpawnTimeList;             // delay of each group, in group order
  List<FPVector2> SpawnPosList;       // position of each point
  std::int32_t Filler1 = 0;
  FP AlertTime;                        // seconds waited for the boss warning
  FixedArray<FP, 3> AlertTypeList;     // boss ids of the first three points
  FP ElapsedTime;                      // seconds since the last group
};

static_assert(fw::FrameData<PatternSpawnData>, "PatternSpawnData must have no padding");

// What one pattern contributes to the spawner, one entry per point (groups
// and times: see PatternSpawnData).
struct PatternPoints {
  std::vector<FPVector2> Positions;
  std::vector<std::int32_t> Types;
  std::vector<std::uint8_t> Groups;
  std::vector<FP> Rotations;
  std::vector<FP> Times;  // one per group
};

// Component of the spawner entity: the patterns of the current spawn.
struct EnemyPatternSpawner {
  Bool32 IsFirstPatternSpawn;
  Bool32 IsWaitForSpawnEnd;  // set when all patterns have ended
  List<PatternSpawnData> PatternSpawnDataList;
  std::int32_t Filler0 = 0;
  // Set when the entity is made; no rule reads them.
  FP BossSpawnTime;
  FP EnemyClearTime;
  FP MoveUpCameraTime;
  FP WaitingTime;
  FP WarningTime;
  FrameTimer spawnTimer;

  // A new entity carrying the spawner in its starting state.
  static EntityRef Create(fw::Frame& f);
  // The spawner of the battle (g.EnemyPatternSpawner), or nullptr.
  static EnemyPatternSpawner* Of(fw::Frame& f);

  // Appends an entry for one pattern with copies of its points.
  static void AddPatternInfo(fw::Frame& f, int hpLevel, int atkLevel, int patternId, const PatternPoints& points);
  // Spawns the entry's enemies group by group; true after the last group.
  static bool SpawnPatternEnemy(fw::Frame& f, PatternSpawnData& entry, FP alertDelay);
  // Fires the entry's projectiles group by group; true after the last group.
  static bool SpawnPatternProjectile(fw::Frame& f, PatternSpawnData& entry);
  // Raises the boss warning of an entry once; true when the entry has
  // bosses (the warning is or was raised).
  static bool EnemyAlert(fw::Frame& f, PatternSpawnData& entry);
  // Frees every entry's lists, empties the list, sets IsWaitForSpawnEnd.
  static void SetPatternEnd(fw::Frame& f);
};

static_assert(fw::FrameData<EnemyPatternSpawner>, "EnemyPatternSpawner must have no padding");

// Registers the spawner component (a removed spawner frees its entries).
void AddSpawnState(fw::Schema& schema);

}  // namespace bc::sim
