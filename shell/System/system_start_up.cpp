/*
 * Registers the start-up hooks; the functions are only stored here and run later, when the scene
 * manager reaches each stage.
 */
#include "shell/System/system_start_up.h"

#include "platform/engine/scene/scene_manager.h"
#include "shell/System/routine_runner.h"
#include "shell/System/social_sdk_initializer.h"

namespace bc::shell {

void InstallSystemStartUpHooks() {
  engine::SceneManager::AddStartUpHook(engine::StartUpStage::BeforeFirstScene, &RoutineRunner::Initialize);
  engine::SceneManager::AddStartUpHook(engine::StartUpStage::AfterFirstScene, &SocialSdkInitializer::Run);
}

}  // namespace bc::shell
