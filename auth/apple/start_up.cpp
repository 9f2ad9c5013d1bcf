/*
 * Registers the template's builder under its stored-object name and then adds the hook that
 * instantiates it; in this order the name is known before the hook can run.
 */
#include "auth/apple/start_up.h"

#include "auth/apple/auto_instantiator.h"
#include "auth/apple/velmora_apple_auth_manager_template.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/stored_objects.h"

namespace bc::auth::apple {

void InstallAppleSignInStartUp() {
  engine::StoredObjects::Register(kVelmoraAppleAuthManagerObject, &BuildVelmoraAppleAuthManagerTemplate);
  engine::SceneManager::AddStartUpHook(engine::StartUpStage::BeforeFirstScene, &AutoInstantiator::InstantiatePrefab);
}

}  // namespace bc::auth::apple
