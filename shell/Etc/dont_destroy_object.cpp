/*
 * Asks the scene manager to keep the object when it wakes; the parent is checked first, so a child
 * object never reaches DontDestroyOnLoad.
 */
#include "shell/Etc/dont_destroy_object.h"

#include "platform/engine/log_console.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::shell {

void DontDestroyObject::Awake() {
  engine::GameObject& object = gameObject();
  if (object.parent() != nullptr) {
    engine::LogConsole::LogWarning("DontDestroyObject on '" + object.name() + "' is ignored: only a root object can be kept.");
    return;
  }
  engine::SceneManager::DontDestroyOnLoad(object);
}

}  // namespace bc::shell
