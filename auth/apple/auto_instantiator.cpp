#include "auth/apple/auto_instantiator.h"

#include <string>

#include "auth/apple/apple_signin_setting.h"
#include "auth/apple/velmora_apple_auth_manager_template.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/stored_objects.h"

namespace bc::auth::apple::AutoInstantiator {

void InstantiatePrefab() {
  const auto setting = AppleSigninSetting::GetOrLoad();
  if (!setting || !setting->AutoInstantiatePrefab()) return;
  auto object = engine::StoredObjects::Load(kVelmoraAppleAuthManagerObject);
  if (!object) {
    throw core::InvalidOperationException("The stored object " + std::string(kVelmoraAppleAuthManagerObject) +
                                          " is missing from the resources.");
  }
  // Straight among the kept objects: before the first scene there is no scene to move it from.
  engine::SceneManager::DontDestroyOnLoadScene().AddRootGameObject(std::move(object));
}

}  // namespace bc::auth::apple::AutoInstantiator
