#include "shell/Scene/scene_changer.h"

#include <utility>

#include "platform/core/statics.h"

namespace bc::shell {
namespace {

// Placeholder until the engine loads scenes: a move only records its name.
struct State {
  std::string current;
  bool loading = false;
};

State& GetState() {
  static State state;
  static const core::StaticReset reset{"shell::SceneChanger", [] { GetState() = State{}; }};
  return state;
}

}  // namespace

const std::string& SceneChanger::CurrentScene() { return GetState().current; }
bool SceneChanger::isLoading() { return GetState().loading; }

async::Task<void> SceneChanger::MoveScene(std::string sceneName, bool) {
  GetState().current = std::move(sceneName);
  return async::CompletedTask();
}

async::Task<void> SceneChanger::ReleaseScene() { return async::CompletedTask(); }
async::Task<void> SceneChanger::AfterLoadScene() { return async::CompletedTask(); }
void SceneChanger::Init() { GetState().current = "GameScene"; }

}  // namespace bc::shell
