/*
 * Keeps one shared map from path to builder and turns a path into a new object tree. Load asks the
 * map first and falls back to the JSON resource at the same path, so a registered builder hides a
 * template stored there. Every access to the map takes the mutex in State.
 */
#include "platform/engine/stored_objects.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/statics.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/prefab.h"

namespace bc::engine {
namespace {

struct State {
  std::mutex mutex;
  std::map<std::string, StoredObjects::Builder, std::less<>> builders;
};

State& GetState() {
  static State state;
  static core::StaticReset reset{"engine.StoredObjects", [] {
                                   std::lock_guard lock(GetState().mutex);
                                   GetState().builders.clear();
                                 },
                                 core::MovesMembers(GetState, &State::builders)};
  return state;
}

}  // namespace

void StoredObjects::Register(std::string_view path, Builder builder) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  // Registering a path again replaces its earlier builder.
  state.builders.insert_or_assign(std::string(path), std::move(builder));
}

std::vector<std::string> StoredObjects::BuilderPathsUnder(std::string_view folder) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  std::vector<std::string> paths;
  for (const auto& [path, builder] : state.builders) {
    if (Resources::IsUnder(path, folder)) paths.push_back(path);
  }
  return paths;
}

std::shared_ptr<GameObject> StoredObjects::Load(std::string_view path) {
  Builder builder;
  {
    // The builder is copied out so that it runs after the lock is released. Called under the lock,
    // a builder that itself used Load or Register would lock the same non-recursive mutex twice.
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    if (auto it = state.builders.find(path); it != state.builders.end()) builder = it->second;
  }
  if (builder) return builder();
  auto json = Resources::LoadJson(path);
  if (!json) return nullptr;
  return InstantiatePrefab(*json);
}

}  // namespace bc::engine
