/*
 * Holds the scene state in one place: builders, loaded scenes, the kept scene, start-up hooks, and
 * queues of loads, starts and destroys. Queued work is drained by ProcessSceneLoads,
 * RunPendingStarts and ProcessPendingDestroys, which move their queue aside first, so requests
 * made meanwhile wait for the next pass. LoadScene unloads, creates and fills scenes at once, and
 * the asynchronous path ends in it too. Immediate and queued destroys both go through
 * ObjectLifetime::DestroyNow, which parks what it removes in the graveyard until
 * ProcessPendingDestroys empties it.
 */
#include "platform/engine/scene/scene_manager.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "platform/async/unhandled_error.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/object_lifetime.h"

namespace bc::engine {

namespace {

struct PendingLoad {
  std::shared_ptr<SceneLoadOperation> operation;
  LoadSceneMode mode;
  // Compared with the frame of the pass: a load requested in frame 7 is held in pass 7 and taken
  // up in pass 8.
  std::int64_t requested_frame;
};

struct SceneState {
  std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> loaded;
  // Kept apart from `loaded`, so a Single load, which empties that list, leaves its objects alone.
  std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad");
  core::Event<Scene&, LoadSceneMode> scene_loaded;
  // References rather than owning pointers: an entry whose object is gone by the time the queue is
  // drained reads null and is skipped.
  std::vector<ObjectRef<Object>> pending_destroys;
  std::vector<ObjectRef<Component>> pending_starts;
  // Destroyed objects stay allocated until the end of the frame.
  std::vector<std::shared_ptr<Object>> graveyard;
  std::map<StartUpStage, std::vector<std::function<void()>>> start_up_hooks;
  std::set<StartUpStage> stages_passed;
  std::vector<PendingLoad> pending_loads;
};

SceneState& State() {
  static SceneState state;
  return state;
}

const core::StaticReset reset_scenes{"engine.scenes", [] { State() = SceneState{}; }, core::MovesState(State)};

void RunStartUpHook(const std::function<void()>& hook) {
  try {
    hook();
  } catch (...) {
    async::ReportUnhandledError(std::current_exception());
  }
}

// Runs the stage's hooks the first time the stage is reached.
void PassStartUpStage(StartUpStage stage) {
  auto& state = State();
  // The stage is marked as passed before its hooks run, so a hook that adds another for the same
  // stage has it run at once instead of lost.
  if (!state.stages_passed.insert(stage).second) return;
  // Moved out of the map, because a running hook may add hooks for other stages and change it.
  const auto hooks = std::move(state.start_up_hooks[stage]);
  state.start_up_hooks.erase(stage);
  for (const auto& hook : hooks) RunStartUpHook(hook);
}

std::string NotInBuildMessage(std::string_view name) {
  return "Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings.";
}

// The frame a request belongs to: the one running, or the last one run.
std::int64_t CurrentFrame() {
  const Engine* engine = Engine::Current();
  return engine == nullptr ? 0 : engine->Time().FrameCount();
}

// Lists a parent before its children, which makes a parent's destroy callbacks run before theirs.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (const auto& child : object.children()) CollectSubtree(*child, out);
}

}  // namespace

void ObjectLifetime::FireDestroyToken(Component& component) {
  // No source means there is nothing to cancel.
  if (!component.destroy_source_) return;
  // A waiter's error must not stop the rest of the destroy.
  try {
    component.destroy_source_->Cancel();
  } catch (...) {
    async::ReportUnhandledError(std::current_exception());
  }
}

void ObjectLifetime::DestroyNow(Object& object) {
  if (object.IsDestroyed()) return;
  auto& state = State();
  if (auto* component = dynamic_cast<Component*>(&object)) {
    // Set before the callbacks, so a destroy of this component from within them returns at the
    // check above.
    component->destroyed_ = true;
    if (component->live_) GameObject::Disable(*component);
    // Disable comes before OnDestroy, and a component that never awoke gets no OnDestroy.
    if (component->awoken_) component->OnDestroy();
    FireDestroyToken(*component);
    auto& list = component->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
      // The graveyard takes a share before the owner drops its own, so the component stays
      // allocated for callers still using it this frame.
      state.graveyard.push_back(*it);
      list.erase(it);
    }
    return;
  }
  auto& root = dynamic_cast<GameObject&>(object);
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  // The whole subtree is marked before the first callback. Callbacks then see every object in it
  // as destroyed, and destroying one of them again is a no-op that does not erase from the lists
  // walked below.
  for (GameObject* o : subtree) {
    o->destroyed_ = true;
    for (const auto& c : o->components_) c->destroyed_ = true;
  }
  for (GameObject* o : subtree) {
    for (const auto& c : o->components_) {
      if (c->live_) GameObject::Disable(*c);
      if (c->awoken_) c->OnDestroy();
      FireDestroyToken(*c);
    }
  }
  // Keeps the root alive while its parent or scene lets go of it. The children stay linked to it,
  // so this one pointer holds the subtree in the graveyard.
  auto held = std::static_pointer_cast<GameObject>(root.shared_from_this());
  if (root.parent_ != nullptr) {
    auto& siblings = root.parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), held));
    root.parent_ = nullptr;
  } else if (root.scene_ != nullptr) {
    root.scene_->DetachRoot(root);
  }
  state.graveyard.push_back(held);
}

void SceneManager::RegisterSceneBuilder(std::string name, std::function<void(Scene&)> build) {
  State().builders[std::move(name)] = std::move(build);
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto& state = State();
  auto it = state.builders.find(name);
  // Checked before anything is unloaded, so an unknown name leaves the loaded scenes as they were.
  if (it == state.builders.end()) {
    throw core::ArgumentException(NotInBuildMessage(name));
  }
  PassStartUpStage(StartUpStage::BeforeFirstScene);
  // UnloadScene erases the scene from the list, which is what ends this loop.
  if (mode == LoadSceneMode::Single) {
    while (!state.loaded.empty()) UnloadScene(*state.loaded.back());
  }
  state.loaded.push_back(std::make_unique<Scene>(std::string(name)));
  // Refers to the scene itself, not to the vector slot, so it stays valid when an additive load
  // inside the builder makes the vector grow.
  Scene& scene = *state.loaded.back();
  // A copy, so a builder that registers its own name again does not replace the function being
  // run.
  const auto build = it->second;
  build(scene);
  // Listeners hear of the scene once its builder has filled it, and before the AfterFirstScene
  // hooks run.
  state.scene_loaded(scene, mode);
  PassStartUpStage(StartUpStage::AfterFirstScene);
  return scene;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto& state = State();
  auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
  if (!state.builders.contains(name)) {
    // An unknown name does not throw here: the operation comes back already done, carrying the
    // error, and is never queued.
    operation->done_ = true;
    operation->error_ = std::make_exception_ptr(core::ArgumentException(NotInBuildMessage(name)));
    return operation;
  }
  state.pending_loads.push_back(PendingLoad{operation, mode, CurrentFrame()});
  return operation;
}

void SceneManager::ProcessSceneLoads(std::int64_t frame) {
  auto& state = State();
  // Loads asked for by a scene being activated wait for the next pass.
  auto pending = std::move(state.pending_loads);
  state.pending_loads.clear();
  std::vector<PendingLoad> still_pending;
  for (auto& load : pending) {
    SceneLoadOperation& operation = *load.operation;
    if (load.requested_frame >= frame) {
      still_pending.push_back(std::move(load));
      continue;
    }
    // Reached from the frame after the request on. If activation is allowed, the load below
    // happens in this same pass; otherwise the operation stays queued at 0.9 and is looked at
    // again next pass.
    operation.progress_ = 0.9f;
    if (!operation.allowSceneActivation) {
      still_pending.push_back(std::move(load));
      continue;
    }
    try {
      LoadScene(operation.sceneName(), load.mode);
      operation.progress_ = 1.0f;
    } catch (...) {
      // A failed load keeps its progress at 0.9 but is still marked done, and the remaining loads
      // go on.
      operation.error_ = std::current_exception();
    }
    operation.done_ = true;
  }
  // Loads held back go ahead of those requested during this pass, which keeps the queue in request
  // order.
  still_pending.insert(still_pending.end(), std::make_move_iterator(state.pending_loads.begin()),
                       std::make_move_iterator(state.pending_loads.end()));
  state.pending_loads = std::move(still_pending);
}

void SceneManager::AddStartUpHook(StartUpStage stage, std::function<void()> hook) {
  if (!hook) throw core::ArgumentNullException("A start-up hook needs a function.");
  auto& state = State();
  // A hook that comes after its stage has passed runs at once, since PassStartUpStage will not run
  // that stage again.
  if (state.stages_passed.contains(stage)) {
    RunStartUpHook(hook);
    return;
  }
  state.start_up_hooks[stage].push_back(std::move(hook));
}

Scene& SceneManager::CreateScene(std::string name) {
  auto& state = State();
  state.loaded.push_back(std::make_unique<Scene>(std::move(name)));
  return *state.loaded.back();
}

void SceneManager::UnloadScene(Scene& scene) {
  auto& state = State();
  auto it = std::find_if(state.loaded.begin(), state.loaded.end(), [&](const auto& s) { return s.get() == &scene; });
  // Scenes outside the list, the kept one among them, are ignored. DestroyNow detaches the root it
  // is given, so the loop below shrinks the roots from the last to the first until none are left.
  if (it == state.loaded.end()) return;
  while (!scene.roots_.empty()) ObjectLifetime::DestroyNow(*scene.roots_.back());
  scene.loaded_ = false;
  state.loaded.erase(it);
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
  std::vector<Scene*> scenes;
  for (const auto& s : State().loaded) scenes.push_back(s.get());
  return scenes;
}

std::vector<Scene*> SceneManager::GetSearchScenes() {
  auto scenes = GetLoadedScenes();
  // The kept scene comes last, after the loaded ones in load order.
  scenes.push_back(State().kept.get());
  return scenes;
}

Scene* SceneManager::GetActiveScene() {
  auto& loaded = State().loaded;
  // The scene loaded longest counts as active, so an additive load does not change it while
  // another scene is loaded.
  return loaded.empty() ? nullptr : loaded.front().get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& s : State().loaded) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  if (object.parent() != nullptr) {
    throw core::InvalidOperationException("DontDestroyOnLoad only works for root objects.");
  }
  // The shared pointer keeps the object alive while AddRootGameObject moves it, with its subtree,
  // out of its present scene.
  State().kept->AddRootGameObject(std::static_pointer_cast<GameObject>(object.shared_from_this()));
}

Scene& SceneManager::DontDestroyOnLoadScene() { return *State().kept; }

core::Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return State().scene_loaded; }

// Only queues the object, which stays usable until the pass. Queuing it twice is harmless, as the
// second entry finds it already destroyed.
void SceneManager::Destroy(Object& object) { State().pending_destroys.emplace_back(&object); }

void SceneManager::DestroyImmediate(Object& object) { ObjectLifetime::DestroyNow(object); }

void SceneManager::ProcessPendingDestroys() {
  auto& state = State();
  auto pending = std::move(state.pending_destroys);
  state.pending_destroys.clear();
  for (const auto& ref : pending) {
    if (Object* object = ref.Get()) ObjectLifetime::DestroyNow(*object);
  }
  // Frees the objects destroyed in this pass together with those that DestroyImmediate or a scene
  // unload removed earlier.
  state.graveyard.clear();
}

void SceneManager::QueueStart(Component& component) {
  // The flag stays set while the component waits in the queue and is cleared when RunPendingStarts
  // takes it out.
  ObjectLifetime::SetStartQueued(component, true);
  State().pending_starts.emplace_back(&component);
}

void SceneManager::RunPendingStarts() {
  auto& state = State();
  auto pending = std::move(state.pending_starts);
  state.pending_starts.clear();
  for (const auto& ref : pending) {
    Component* component = ref.Get();
    // An earlier Start in this pass may have destroyed this component.
    if (component == nullptr) continue;
    ObjectLifetime::SetStartQueued(*component, false);
    // A component that is not live now is dropped, not kept waiting; with its flag cleared above,
    // it can be queued again later.
    if (component->IsStarted() || !component->IsLive()) continue;
    // Marked before the call, so if Start leads to the component being queued again, the next pass
    // skips it.
    ObjectLifetime::MarkStarted(*component);
    component->Start();
  }
}

}  // namespace bc::engine
