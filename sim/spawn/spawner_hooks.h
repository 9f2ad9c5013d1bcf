#pragma once

#include <optional>
#include <string_view>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

class SpawnSectionData;

// What the turn sections' spawner hooks forward to (SectionRules).
struct SpawnerHooks {
  static EntityRef CreatePatternSpawner(fw::Frame& f);
  static void SetStagePattern(fw::Frame& f, const SpawnSectionData& data, int stage);
  static std::optional<bool> PlaySpawnAction(fw::Frame& f, const SpawnSectionData& data, std::string_view name);
};

}  // namespace bc::sim
