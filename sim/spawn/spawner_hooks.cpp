/*
 * Forwards the spawner hooks to the code that does the work: entity creation to
 * EnemyPatternSpawner, stage patterns to StagePatterns without the section data, and named actions
 * to SpawnActions::Play.
 */
#include "sim/spawn/spawner_hooks.h"

#include "sim/spawn/pattern_spawn_data.h"
#include "sim/spawn/spawn_actions.h"
#include "sim/spawn/stage_patterns.h"

namespace bc::sim {

EntityRef SpawnerHooks::CreatePatternSpawner(fw::Frame& f) { return EnemyPatternSpawner::Create(f); }

void SpawnerHooks::SetStagePattern(fw::Frame& f, const SpawnSectionData&, int stage) { StagePatterns::SetStagePattern(f, stage); }

std::optional<bool> SpawnerHooks::PlaySpawnAction(fw::Frame& f, const SpawnSectionData& data, std::string_view name) {
  return SpawnActions::Play(f, data, name);
}

}  // namespace bc::sim
