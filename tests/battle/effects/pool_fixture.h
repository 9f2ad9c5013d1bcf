#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/effects/ps_object_category.h"
#include "battle/effects/ps_object_pool_manager.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::battle {

// An engine on a manual clock, stepped in 60 fps frames, with a pool manager
// whose one category holds the rows the test adds before Start().
class PoolFixture : public ::testing::Test {
 protected:
  PoolFixture() { engine::InstallSceneHooks(engine); }

  // A template named `name` whose root carries T (nothing for a bare one).
  template <typename T = void>
  static std::shared_ptr<engine::GameObject> Template(const std::string& name) {
    auto prefab = engine::GameObject::Create(name);
    if constexpr (!std::is_void_v<T>) prefab->template AddComponent<T>();
    return prefab;
  }

  void AddRow(const std::string& key, std::shared_ptr<engine::GameObject> prefab, int count) {
    rows.push_back({key, std::move(prefab), count, {}});
  }

  // Builds the manager object off-scene, then places it, so it wakes with
  // its category already under it.
  PSObjectPoolManager& Start() {
    auto root = engine::GameObject::Create("PoolManager");
    root->AddChild("Effects").AddComponent<PSObjectCategory>().PoolTable = rows;
    auto& manager = root->AddComponent<PSObjectPoolManager>();
    scene.AddRootGameObject(root);
    return manager;
  }

  engine::GameObject& Category() { return *PSObjectPoolManager::instance()->gameObject().children().front(); }

  void RunSeconds(double seconds) {
    engine::FrameStepper(engine, 1.0 / 60, &clock).RunFrames(static_cast<int>(seconds * 60 + 0.5));
  }

  async::ManualClock clock;
  engine::Engine engine{engine::Engine::Options{&clock}};
  engine::Scene& scene = engine::SceneManager::CreateScene("Battle");
  std::vector<ObjectInfo> rows;
};

}  // namespace bc::battle
