/*
 * Gives the engine a builder for each of four scene names: the splash scene's fills it with
 * objects, while the other three add nothing, so those names are registered but start empty.
 */
#include "shell/Scene/client_scenes.h"

#include <string>

#include "data/tables/scene_names.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Scene/splash_canvas.h"

namespace bc::shell {

void RegisterClientScenes() {
  using data::Strings;
  engine::SceneManager::RegisterSceneBuilder(std::string(Strings::Scene_Splash), BuildSplashScene);
  // Filled by their controllers once those exist.
  for (const auto name : {Strings::Scene_Title, Strings::Scene_Lobby, Strings::Scene_Ingame}) {
    engine::SceneManager::RegisterSceneBuilder(std::string(name), [](engine::Scene&) {});
  }
}

}  // namespace bc::shell
