/*
 * Checks how the static accessor I() finds, caches and loads a behaviour placed in a scene. Lazy
 * leaves caching to the accessor, while Eager keeps the inherited creation hook; both count their
 * OnLoad calls, which shows which path was taken.
 */
#include <gtest/gtest.h>

#include "data/tables/behaviour_singleton.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::data {
namespace {

using engine::SceneManager;

// Overrides the creation hook, so only the accessor finds the instance.
class Lazy : public BehaviourSingleton<Lazy> {
 public:
  void Awake() override {}
  void OnLoad() override { ++loads; }
  int loads = 0;
};

// Keeps the inherited Awake, so the instance is cached as soon as it is created.
class Eager : public BehaviourSingleton<Eager> {
 public:
  void OnLoad() override { ++loads; }
  int loads = 0;
};

TEST(BehaviourSingleton, FindsTheFirstInstanceAndLoadsItOnce) {
  EXPECT_EQ(Lazy::I(), nullptr);
  auto& scene = SceneManager::CreateScene("S");
  auto& first = scene.CreateGameObject("first");
  first.SetActive(false);  // inactive objects are searched too
  auto& a = first.AddComponent<Lazy>();
  auto& b = scene.CreateGameObject("second").AddComponent<Lazy>();
  EXPECT_EQ(Lazy::I(), &a);
  // The second call returns the cached instance, so OnLoad is not run again.
  EXPECT_EQ(Lazy::I(), &a);
  EXPECT_EQ(a.loads, 1);
  EXPECT_EQ(b.loads, 0);

  SceneManager::Destroy(first);
  // Destroy only queues the object; once the queue is processed the accessor has to search again
  // and loads the next instance.
  SceneManager::ProcessPendingDestroys();
  EXPECT_EQ(Lazy::I(), &b);
  EXPECT_EQ(b.loads, 1);

  SceneManager::UnloadScene(scene);
  EXPECT_EQ(Lazy::I(), nullptr);
}

TEST(BehaviourSingleton, CreationHookCachesWithoutLoading) {
  auto& scene = SceneManager::CreateScene("S");
  auto& e = scene.CreateGameObject("e").AddComponent<Eager>();
  EXPECT_EQ(Eager::I(), &e);
  EXPECT_EQ(e.loads, 0);
}

TEST(BehaviourSingleton, KeptObjectsAreFoundAfterASceneChange) {
  SceneManager::RegisterSceneBuilder("A", [](engine::Scene& s) { s.CreateGameObject("root").AddComponent<Lazy>(); });
  SceneManager::RegisterSceneBuilder("B", [](engine::Scene&) {});
  SceneManager::LoadScene("A");
  Lazy* root = Lazy::I();
  ASSERT_NE(root, nullptr);
  // Without this the root would go away with scene A when B is loaded.
  SceneManager::DontDestroyOnLoad(root->gameObject());
  SceneManager::LoadScene("B");
  EXPECT_EQ(Lazy::I(), root);
  EXPECT_EQ(root->loads, 1);
}

}  // namespace
}  // namespace bc::data
