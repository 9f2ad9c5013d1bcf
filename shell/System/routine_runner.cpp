/*
 * Keeps one routine host on an object that survives scene changes and forwards routines to it.
 * Initialize must run before StartRoutine, which throws without a host.
 */
#include "shell/System/routine_runner.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::shell {

namespace {

// A function-local static, so it exists whenever the reset registration or Initialize first asks
// for it.
engine::ObjectRef<engine::RoutineHost>& Runner() {
  static engine::ObjectRef<engine::RoutineHost> runner;
  return runner;
}

const core::StaticReset reset_runner{"shell.RoutineRunner", [] { Runner().Reset(); }, core::MovesState(Runner)};

}  // namespace

void RoutineRunner::Initialize() {
  // The reference tests false once its object is gone, so a later call makes a new runner.
  if (Runner()) return;
  // Made straight among the kept objects: before the first scene there is no scene to move it from.
  auto& object = engine::SceneManager::DontDestroyOnLoadScene().CreateGameObject(std::string(kObjectName));
  Runner() = engine::ObjectRef<engine::RoutineHost>(&object.AddComponent<engine::RoutineHost>());
}

engine::RoutineHandle RoutineRunner::StartRoutine(engine::Routine routine) {
  auto* host = Host();
  if (host == nullptr) throw core::InvalidOperationException("The routine runner has not been initialised.");
  return host->StartRoutine(std::move(routine));
}

void RoutineRunner::StopRoutine(engine::RoutineHandle handle) {
  // Without a host there is nothing left to stop, so this does nothing where StartRoutine throws.
  if (auto* host = Host()) host->StopRoutine(handle);
}

engine::RoutineHost* RoutineRunner::Host() { return Runner().Get(); }

}  // namespace bc::shell
