#include "shell/Scene/scene_changer.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/async/frame_waits.h"
#include "platform/core/statics.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Manager/managers.h"
#include "shell/UI/Popup/loading_scene_popup.h"

namespace bc::shell {
namespace {

// Every move refreshes the frame-rate target to this.
constexpr int kMoveFrameRate = 120;
// The progress at which a held-back load has prepared its scene.
constexpr float kReadyProgress = 0.9f;

struct State {
  std::string current;
  bool loading = false;
};

State& GetState() {
  static State state;
  static const core::StaticReset reset{"shell::SceneChanger", [] { GetState() = State{}; },
                                      core::MovesState(GetState)};
  return state;
}

// The popup manager of a live root, or none.
PopupManager* LivePopupManager() {
  Managers* root = Managers::I();
  return root == nullptr ? nullptr : root->popup;
}

// Clears the loading flag however the move ends.
struct LoadingFlag {
  LoadingFlag() { GetState().loading = true; }
  ~LoadingFlag() { GetState().loading = false; }
  LoadingFlag(const LoadingFlag&) = delete;
  LoadingFlag& operator=(const LoadingFlag&) = delete;
};

async::Task<void> RunMove(std::string sceneName, bool useLoadingView) {
  const LoadingFlag loading;
  if (useLoadingView) {
    if (PopupManager* popups = LivePopupManager()) popups->ShowPopup<LoadingScenePopup>();
  }
  co_await SceneChanger::ReleaseScene();

  const auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
  load->allowSceneActivation = false;
  while (!load->isDone()) {
    if (load->progress() >= kReadyProgress) load->allowSceneActivation = true;
    co_await async::NextFrame();
  }
  if (load->error()) std::rethrow_exception(load->error());

  GetState().current = std::move(sceneName);
  if (engine::Engine* engine = engine::Engine::Current()) engine->Time().SetTargetFrameRate(kMoveFrameRate);
  co_await SceneChanger::AfterLoadScene();
  if (useLoadingView) {
    if (PopupManager* popups = LivePopupManager()) popups->HidePopup<LoadingScenePopup>();
  }
}

}  // namespace

const std::string& SceneChanger::CurrentScene() { return GetState().current; }
bool SceneChanger::isLoading() { return GetState().loading; }

async::Task<void> SceneChanger::MoveScene(std::string sceneName, bool useLoadingView) {
  // The flag is tested and set in the same call, so a second move in the
  // same frame is dropped.
  if (GetState().loading) return async::CompletedTask();
  return RunMove(std::move(sceneName), useLoadingView);
}

async::Task<void> SceneChanger::ReleaseScene() { return async::CompletedTask(); }
async::Task<void> SceneChanger::AfterLoadScene() { return async::CompletedTask(); }
void SceneChanger::Init() { GetState().current = "GameScene"; }

}  // namespace bc::shell
