#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_load_operation.h"

namespace bc::engine {

enum class LoadSceneMode { Single, Additive };

// When a start-up hook runs: once per process, as the first LoadScene begins
// (before anything of the scene exists) or once that scene has loaded.
enum class StartUpStage { BeforeFirstScene, AfterFirstScene };

// The loaded scenes, the scene that keeps objects across scene changes, and
// object destruction. Main thread only.
class SceneManager {
 public:
  // How a scene of the given name is filled when it is loaded.
  static void RegisterSceneBuilder(std::string name, std::function<void(Scene&)> build);

  // Loads a registered scene. Single unloads every loaded scene first (the
  // objects kept across scene changes stay). Raises SceneLoaded afterwards.
  static Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Starts loading a scene over the coming frames (see SceneLoadOperation);
  // an unregistered name gives an operation already done with its error.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                            LoadSceneMode mode = LoadSceneMode::Single);
  // Advances the loads asked for before `frame` (the scene-loading phase).
  static void ProcessSceneLoads(std::int64_t frame);
  // An empty loaded scene, without a builder.
  static Scene& CreateScene(std::string name);
  static void UnloadScene(Scene& scene);

  // Loaded scenes in load order; the scene of kept objects is not among them.
  static std::vector<Scene*> GetLoadedScenes();
  // Loaded scenes and then the scene of kept objects: where searches look.
  static std::vector<Scene*> GetSearchScenes();
  static Scene* GetActiveScene();
  static Scene* GetSceneByName(std::string_view name);

  // Moves a root object (and its subtree) to the scene of kept objects.
  static void DontDestroyOnLoad(GameObject& object);
  static Scene& DontDestroyOnLoadScene();

  static core::Event<Scene&, LoadSceneMode>& SceneLoaded();

  // Hooks of a stage run in the order added; one added once its stage has
  // passed runs at once. An error a hook raises goes to the unhandled-error
  // handler and the others still run.
  static void AddStartUpHook(StartUpStage stage, std::function<void()> hook);

  // Destroys at the end of the frame (ProcessPendingDestroys).
  static void Destroy(Object& object);
  static void DestroyImmediate(Object& object);
  static void ProcessPendingDestroys();

  // Runs Start of every awoken component that is active and not yet started.
  static void RunPendingStarts();

 private:
  friend class GameObject;
  static void QueueStart(Component& component);
};

// Every component of type T in the searched scenes, in scene order and then
// hierarchy order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (Scene* scene : SceneManager::GetSearchScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      auto part = root->GetComponentsInChildren<T>(includeInactive);
      found.insert(found.end(), part.begin(), part.end());
    }
  }
  return found;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* scene : SceneManager::GetSearchScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (T* hit = root->GetComponentInChildren<T>(includeInactive)) return hit;
    }
  }
  return nullptr;
}

}  // namespace bc::engine
