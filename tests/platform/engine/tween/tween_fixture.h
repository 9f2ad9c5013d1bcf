#pragma once

#include <gtest/gtest.h>

#include "platform/async/manual_clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine::tween {

// An engine on a manual clock with one scene, stepped in 60 fps frames.
class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { InstallSceneHooks(engine); }

  void RunFrames(int frames, double step = 1.0 / 60) { FrameStepper(engine, step, &clock).RunFrames(frames); }

  async::ManualClock clock;
  Engine engine{Engine::Options{&clock}};
  Scene& scene = SceneManager::CreateScene("Tweens");
};

}  // namespace bc::engine::tween
