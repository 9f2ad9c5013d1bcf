#pragma once

#include <string>

#include "platform/async/task.h"

namespace bc::shell {

// The one switcher every change of scene goes through. Main thread only.
class SceneChanger {
 public:
  // The scene most recently loaded by MoveScene; empty until the first move.
  static const std::string& CurrentScene();
  // True while a move runs; a move asked for meanwhile is dropped.
  static bool isLoading();

  // Loads `sceneName` in place of the current scene (with the scene-loading
  // popup when `useLoadingView` and the root's popup manager exist); the task
  // completes once the new scene is active and its after-load step has run,
  // at once when the move is dropped, failed when the load fails.
  static async::Task<void> MoveScene(std::string sceneName, bool useLoadingView);
  static async::Task<void> ReleaseScene();
  static async::Task<void> AfterLoadScene();
  // Sets CurrentScene to "GameScene".
  static void Init();
};

}  // namespace bc::shell
