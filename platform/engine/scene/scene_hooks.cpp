#include "platform/engine/scene/scene_hooks.h"

#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {

void InstallSceneHooks(Engine& engine) {
  engine.AddPhaseHook(Phase::Start, [] { SceneManager::RunPendingStarts(); });
  engine.AddPhaseHook(Phase::DeferredDestroy, [] { SceneManager::ProcessPendingDestroys(); });
}

}  // namespace bc::engine
