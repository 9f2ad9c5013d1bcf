/*
 * Runs the splash as one coroutine started from Start: the logo plays to its end, and then
 * SceneChanger loads the title with its loading popup.
 */
#include "shell/Scene/splash_scene.h"

#include <exception>

#include "data/tables/scene_names.h"
#include "platform/async/forget.h"
#include "platform/engine/log_console.h"
#include "shell/Scene/scene_changer.h"
#include "support/splash/velmora_splash.h"

namespace bc::shell {

void SplashScene::Start() {
  async::Forget(PlayThenMoveToTitle(), [](std::exception_ptr error) { engine::LogConsole::LogException(error); });
}

async::Task<void> SplashScene::PlayThenMoveToTitle() {
  support::splash::VelmoraSplashPlayer* player = splashPlayer.Get();
  if (player == nullptr) throw support::splash::NullReferenceException("The splash scene has no splash player.");
  // If playing throws, the move below is never reached and the splash scene stays.
  co_await player->PlayAsync();
  co_await SceneChanger::MoveScene(std::string(data::Strings::Scene_Title), true);
}

}  // namespace bc::shell
