#pragma once

#include <gtest/gtest.h>

#include "platform/async/manual_clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::shell::testing_support {

// An engine on a manual clock with the scene hooks and one empty active scene.
class FrameFixture : public ::testing::Test {
 protected:
  FrameFixture() { engine::InstallSceneHooks(engine_); }

  void RunFrames(int frames, double step = 1.0 / 60) { engine::FrameStepper(engine_, step, &clock_).RunFrames(frames); }

  async::ManualClock clock_;
  engine::Engine engine_{engine::Engine::Options{&clock_}};
  engine::Scene& scene_ = engine::SceneManager::CreateScene("Test");
};

}  // namespace bc::shell::testing_support
