/*
 * Finds, loads and lists the numbered spawn pattern templates. Loading registers the component
 * readers, fetches the JSON by number and instantiates it, and the readers add components and copy
 * their authored fields. Spawn points are not gathered here: EnemySpawnPattern::GetPatterns does
 * that on the finished tree.
 */
#include "data/tables/spawn_pattern/spawn_pattern_templates.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "data/tables/spawn_pattern/pattern_group_info.h"
#include "platform/core/json.h"
#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/prefab.h"

namespace bc::data {

void RegisterSpawnPatternComponents() {
  using engine::GameObject;
  using engine::PrefabComponents;
  // This one name stands for all four registrations, so a new reader belongs below the check.
  if (PrefabComponents::IsRegistered("EnemySpawnPattern")) return;
  PrefabComponents::Register("EnemySpawnPattern",
                             [](GameObject& o, const core::Json&) { o.AddComponent<EnemySpawnPattern>(); });
  PrefabComponents::Register("PatternGroupInfo", [](GameObject& o, const core::Json& j) {
    // The two spawn point lists are not read from the JSON; they are filled later from the object
    // tree.
    auto& group = o.AddComponent<PatternGroupInfo>();
    core::ReadField(j, "mGroupIndex", group.mGroupIndex);
    core::ReadField(j, "mSpawnDelayTime", group.mSpawnDelayTime);
    core::ReadField(j, "isRandomGroup", group.isRandomGroup);
    core::ReadField(j, "randomEnemyList", group.randomEnemyList);
  });
  PrefabComponents::Register("EnemySpawnPoint", [](GameObject& o, const core::Json& j) {
    auto& point = o.AddComponent<EnemySpawnPoint>();
    core::ReadField(j, "mEnemyId", point.mEnemyId);
    core::ReadField(j, "mProjectileType", point.mProjectileType);
  });
  PrefabComponents::Register("ProjectileSpawnPoint", [](GameObject& o, const core::Json& j) {
    core::ReadField(j, "mProjectileType", o.AddComponent<ProjectileSpawnPoint>().mProjectileType);
  });
}

std::string SpawnPatternFolder() { return (engine::Resources::Root() / kSpawnPatternResourcePath).string(); }

std::shared_ptr<engine::GameObject> LoadSpawnPatternTemplate(int number) {
  // The readers must be in place before InstantiatePrefab meets their component names.
  RegisterSpawnPatternComponents();
  const std::string path = std::string(kSpawnPatternResourcePath) + std::to_string(number);
  const auto json = engine::Resources::LoadJson(path);
  if (!json) throw core::FileNotFoundException("Could not find the template '" + path + "'.");
  return engine::InstantiatePrefab(*json);
}

std::vector<int> ListSpawnPatternTemplates() {
  std::vector<int> numbers;
  std::error_code error;
  // With the error_code overload, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(SpawnPatternFolder(), error)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    int number = 0;
    const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    // The whole stem must be a number that fits an int: "12.json" gives 12, while "12b.json" stops
    // at the b and is skipped.
    if (ec == std::errc{} && end == stem.data() + stem.size()) numbers.push_back(number);
  }
  // Directory iteration has no specified order.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace bc::data
