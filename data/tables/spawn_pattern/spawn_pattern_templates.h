#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/game_object.h"

namespace bc::data {

// Resource path of the pattern templates; a template is named by its number.
inline constexpr std::string_view kSpawnPatternResourcePath = "Prefab/SpawnPattern/";

// Lets the template reader build EnemySpawnPattern, PatternGroupInfo,
// EnemySpawnPoint and ProjectileSpawnPoint components. Safe to call again.
void RegisterSpawnPatternComponents();

// The folder holding the authored templates, one "<number>.json" each.
std::string SpawnPatternFolder();

// Loads template "Prefab/SpawnPattern/<number>" from the resources as a
// free-standing object tree; FileNotFoundException when there is none.
std::shared_ptr<engine::GameObject> LoadSpawnPatternTemplate(int number);

// Numbers of the templates in the folder, ascending.
std::vector<int> ListSpawnPatternTemplates();

}  // namespace bc::data
