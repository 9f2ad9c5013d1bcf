#include "data/tables/behaviour_singleton.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::shell {
namespace {

using engine::SceneManager;

// Shaped like the manager root: the default creation hook, OnLoad counted.
class Root : public data::BehaviourSingleton<Root> {
 public:
  void OnLoad() override { ++loads; }
  int loads = 0;
};

// An inactive object's creation hook has not run, so only I can find it.
Root& AddInactiveRoot(engine::Scene& scene) {
  auto& holder = scene.CreateGameObject("Managers");
  holder.SetActive(false);
  return holder.AddComponent<Root>();
}

TEST(ShellSingleton, LoadsOncePerFindingAndFindsAnInactiveReplacement) {
  auto& scene = SceneManager::CreateScene("Title");
  Root& first = AddInactiveRoot(scene);
  EXPECT_EQ(Root::I(), &first);
  EXPECT_EQ(Root::I(), &first);
  EXPECT_EQ(first.loads, 1);

  SceneManager::Destroy(first.gameObject());
  SceneManager::ProcessPendingDestroys();
  EXPECT_EQ(Root::I(), nullptr);
  Root& replacement = AddInactiveRoot(scene);
  EXPECT_EQ(Root::I(), &replacement);
  EXPECT_EQ(Root::I(), &replacement);
  EXPECT_EQ(replacement.loads, 1);
}

}  // namespace
}  // namespace bc::shell
