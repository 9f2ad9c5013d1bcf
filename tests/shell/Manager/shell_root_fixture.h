#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/services/io/client_log_defaults.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Etc/tween_scaler.h"
#include "shell/Manager/managers.h"
#include "shell/shell_prefab_components.h"

namespace bc::shell::test {

// An animation that holds its end until the test lets it finish (the
// placeholder finishes at once).
class HeldTween : public TweenScaler {
 public:
  void Play(std::function<void()> endAction, std::function<void()> startAction) override {
    ++plays;
    if (startAction) startAction();
    held_ = std::move(endAction);
    IsPlaying = true;
  }
  void Finish() {
    IsPlaying = false;
    auto end = std::exchange(held_, {});
    if (end) end();
  }
  int plays = 0;

 private:
  std::function<void()> held_;
};

// An engine on a manual clock with one scene, the log captured (the
// backend's records too, as in the client).
class ShellRootFixture : public ::testing::Test {
 protected:
  ShellRootFixture() {
    backend::RegisterClientLogDefaults();
    async::TimerService::SetDefault(clock_);
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{clock_.get()});
    engine::InstallSceneHooks(*engine_);
    scene_ = &engine::SceneManager::CreateScene("Title");
  }

  // The root from its template, kept across scene changes.
  Managers& BuildRoot() {
    auto root = LoadShellTemplate(Managers::kTemplatePath);
    EXPECT_NE(root, nullptr);
    scene_->AddRootGameObject(root);
    engine::SceneManager::DontDestroyOnLoad(*root);
    return *root->GetComponent<Managers>();
  }

  void RunFrames(int frames) { engine::FrameStepper(*engine_, 1.0 / 60, clock_.get()).RunFrames(frames); }

  // Runs the root's start-up to its end: the sound manager's start waits one second of game time.
  void StartManagers(Managers& root) {
    auto init = root.OnInitManager();
    RunFrames(61);
    EXPECT_TRUE(init.IsCompletedSuccessfully());
  }

  bool Logged(const std::string& text) const { return capture_.Contains(text); }

  std::shared_ptr<async::ManualClock> clock_ = std::make_shared<async::ManualClock>();
  engine::LogCapture capture_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Scene* scene_ = nullptr;
};

}  // namespace bc::shell::test
