#pragma once

#include <exception>
#include <string>
#include <utility>

namespace bc::engine {

// A scene load in progress. The scene is prepared in the scene-loading phase
// of the frame after the request; progress then stays at 0.9 until
// allowSceneActivation is set, and the scene replaces the loaded ones in the
// scene-loading phase of a later frame. A load that cannot happen is done at
// once with its error.
class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(std::string scene_name) : scene_name_(std::move(scene_name)) {}

  // Set by the caller to let the prepared scene become active.
  bool allowSceneActivation = true;

  const std::string& sceneName() const { return scene_name_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // Why the load failed; null while it runs or when it succeeded.
  std::exception_ptr error() const { return error_; }

 private:
  friend class SceneManager;

  std::string scene_name_;
  float progress_ = 0.0f;
  bool done_ = false;
  std::exception_ptr error_;
};

}  // namespace bc::engine
