#pragma once

#include <optional>
#include <string_view>

#include "platform/sim_framework/ecs/frame.h"

namespace bc::sim {

class SpawnSectionData;

// The spawn section's actions, played by name from its timing asset. Each
// answers true when done and false to be played again next tick.
struct SpawnActions {
  static bool MoveToCenter(fw::Frame& f, const SpawnSectionData& data);
  static bool MoveToCenter_BossStage(fw::Frame& f, const SpawnSectionData& data);
  static bool SetNextStagePattern(fw::Frame& f);
  static bool SetNextBossStagePattern(fw::Frame& f);
  static bool AlertSpawnPoint(fw::Frame& f, const SpawnSectionData& data);
  static bool RemoveNotify(fw::Frame& f);
  static bool SetEnemyPatternSpawner(fw::Frame& f);
  static bool SpawnEnemyPattern(fw::Frame& f, const SpawnSectionData& data);
  static bool SpawnEnemyNormal(fw::Frame& f, const SpawnSectionData& data);

  // Plays the action called name; nothing for a name that is no spawn action.
  static std::optional<bool> Play(fw::Frame& f, const SpawnSectionData& data, std::string_view name);
};

}  // namespace bc::sim
