/*
 * Gives a test its own engine, scene, data folder and log capture, with time that moves only on
 * request. The constructor sets the process-wide application data and default timers before it
 * builds the engine, and the run helpers step engine and clock together.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/async/manual_clock.h"
#include "platform/engine/application.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::support::testing_support {

// An engine on a manual clock with one active scene, preferences under a
// fresh folder and the log captured.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep parallel runs apart; anything left under the same name
    // is cleared first.
    folder_ = std::filesystem::temp_directory_path() /
              ("bc-consent-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto app = engine::Application::DefaultInfo();
    app.persistent_data_path = folder_;
    engine::Application::SetInfo(app);
    async::TimerService::SetDefault(clock_);
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{clock_.get()});
    engine::InstallSceneHooks(*engine_);
    engine::SceneManager::CreateScene("Test");
  }
  ~EngineFixture() override {
    // The engine goes first, so it is gone before its data folder is deleted.
    engine_.reset();
    std::error_code ignored;
    // The error_code overload reports a failed delete without throwing out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
  }

  // Runs frames of `step` seconds, moving the clock with them.
  void RunFrames(int frames, double step = 1.0 / 60) { engine::FrameStepper(*engine_, step, clock_.get()).RunFrames(frames); }
  // The frame limit ends a wait whose condition never comes true; 2000 frames of 1/60 second are
  // about 33 seconds of clock time.
  bool RunUntil(const std::function<bool()>& done, int max_frames = 2000, double step = 1.0 / 60) {
    return engine::FrameStepper(*engine_, step, clock_.get()).RunUntil(done, max_frames);
  }

  bool Logged(const std::string& part) const { return capture_.Contains(part); }

  std::shared_ptr<async::ManualClock> clock_ = std::make_shared<async::ManualClock>();
  // Members are built before the constructor body runs, so messages from the engine's own start
  // are captured too.
  engine::LogCapture capture_;
  std::unique_ptr<engine::Engine> engine_;
  std::filesystem::path folder_;
};

}  // namespace bc::support::testing_support
