/*
 * Ties each phase of the engine's frame to the scene system that works in it. The hooks hold the
 * engine by reference and read its frame count and times when they run, so the engine must outlive
 * them.
 */
#include "platform/engine/scene/scene_hooks.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/component_updates.h"
#include "platform/engine/scene/delayed_calls.h"
#include "platform/engine/scene/routine_host.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {

void InstallSceneHooks(Engine& engine) {
  engine.AddPhaseHook(Phase::SceneLoading, [&engine] { SceneManager::ProcessSceneLoads(engine.Time().FrameCount()); });
  engine.AddPhaseHook(Phase::Start, [] { SceneManager::RunPendingStarts(); });
  engine.AddPhaseHook(Phase::Update, [] { ComponentUpdates::RunUpdates(); });
  // Routines step first, then the delayed calls due at the current game time run.
  engine.AddPhaseHook(Phase::Routines, [&engine] {
    RoutineHost::StepAll();
    DelayedCalls::RunDue(engine.Time().Time());
  });
  // Animators and audio sources advance by the same frame delta, animators first.
  engine.AddPhaseHook(Phase::AnimatorAndAudio, [&engine] {
    Animator::AdvanceAll(engine.Time().DeltaTime());
    AudioSource::AdvanceAll(engine.Time().DeltaTime());
  });
  engine.AddPhaseHook(Phase::LateUpdate, [] { ComponentUpdates::RunLateUpdates(); });
  engine.AddPhaseHook(Phase::DeferredDestroy, [] { SceneManager::ProcessPendingDestroys(); });
}

}  // namespace bc::engine
