/*
 * Checks how long routines run on a RoutineHost: a step function is called once when started and
 * then once per frame until it returns false, is stopped, throws, or its host goes inactive or is
 * destroyed. The fixture builds an engine, a scene and an active host, and the tests count steps
 * to see exactly when a routine ended.
 */
#include "platform/engine/scene/routine_host.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "tests/platform/async/error_capture.h"

namespace bc::engine {
namespace {

class RoutineHostTest : public testing::Test {
 protected:
  RoutineHostTest() { InstallSceneHooks(engine); }

  // A routine that counts its steps and would run for ever.
  RoutineHandle Counting(RoutineHost& on, int& steps) {
    // The counter is captured by reference, so it has to outlive the frames in which the routine
    // runs.
    return on.StartRoutine([&steps] {
      ++steps;
      return true;
    });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
  }

  Engine engine;
  Scene& scene = SceneManager::CreateScene("S");
  // The members are initialised in the order written: the object needs the scene above it, and the
  // host needs the object.
  GameObject& object = scene.CreateGameObject("runner");
  RoutineHost& host = object.AddComponent<RoutineHost>();
};

TEST_F(RoutineHostTest, FirstStepAtOnceThenOnePerFrameUntilTheStepSaysDone) {
  int steps = 0;
  // Step 1 runs at the start and steps 2 and 3 in the first two frames. The third returns false,
  // so the other three frames add nothing.
  const auto handle = host.StartRoutine([&steps] { return ++steps < 3; });
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(host.IsRunning(handle));
  Frames(5);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(host.IsRunning(handle));
}

TEST_F(RoutineHostTest, StopRoutineEndsOnlyThatRoutine) {
  int stopped_steps = 0;
  int other_steps = 0;
  const auto stopped = Counting(host, stopped_steps);
  Counting(host, other_steps);
  Frames(1);
  // Both routines have made two steps here, one at the start and one in the frame. Two more frames
  // take the other to four.
  host.StopRoutine(stopped);
  host.StopRoutine(RoutineHandle{});  // names nothing
  Frames(2);
  EXPECT_EQ(stopped_steps, 2);
  EXPECT_EQ(other_steps, 4);
}

TEST_F(RoutineHostTest, DestroyedOrInactiveHostsStopTheirRoutinesForGood) {
  int destroyed_steps = 0;
  int inactive_steps = 0;
  auto& second = scene.CreateGameObject("second");
  Counting(second.AddComponent<RoutineHost>(), inactive_steps);
  Counting(host, destroyed_steps);
  SceneManager::Destroy(object);
  // Deactivation works at once, unlike Destroy above, so this routine gets no step in the coming
  // frame.
  second.SetActive(false);
  Frames(1);
  second.SetActive(true);
  Frames(2);
  EXPECT_EQ(destroyed_steps, 2) << "a destroyed object goes at the end of its frame, after the routines";
  EXPECT_EQ(inactive_steps, 1) << "reactivating does not revive a stopped routine";
  second.SetActive(false);
  // Starting on an inactive host is an error, not a start put off until activation.
  EXPECT_THROW(second.GetComponent<RoutineHost>()->StartRoutine([] { return true; }),
               core::InvalidOperationException);
}

TEST_F(RoutineHostTest, AFailingStepEndsItsRoutineAndIsReported) {
  // Created before the failure so that it collects the report; the exception itself does not come
  // out of Step.
  async::testing::ErrorCapture errors;
  int steps = 0;
  const auto handle = host.StartRoutine([&steps]() -> bool {
    if (++steps == 2) throw std::runtime_error("step failed");
    return true;
  });
  // The throw comes in the first of these frames. The other two show that the step is not tried
  // again.
  Frames(3);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(host.IsRunning(handle));
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"step failed"});
}

}  // namespace
}  // namespace bc::engine
