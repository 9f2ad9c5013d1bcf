#include "auth/session/start_up.h"

#include <memory>
#include <string>

#include "auth/session/auth_session_storage.h"
#include "auth/session/life_cycle_listener.h"
#include "auth/session/velmora_time_provider.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::auth {

void StartAuthSessionStorage() {
  // Made straight among the kept objects: before the first scene there is no
  // scene to move it from.
  auto& object =
      engine::SceneManager::DontDestroyOnLoadScene().CreateGameObject(std::string(LifeCycleListener::kObjectName));
  auto& listener = object.AddComponent<LifeCycleListener>();
  // Shares the engine's ownership, so the store's listener outlives a
  // destroyed object instead of dangling.
  auto shared_listener = std::static_pointer_cast<LifeCycleListener>(listener.shared_from_this());
  AuthSessionStorage::SetDefaultInstance(
      std::make_shared<AuthSessionStorage>(std::make_shared<VelmoraTimeProvider>(), std::move(shared_listener)));
}

}  // namespace bc::auth
