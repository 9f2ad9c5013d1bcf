/*
 * Feeds scripted finger gestures into an engine and checks what Input reports on each frame. A
 * TouchScript queues the steps, every Engine::Step plays one frame, and an Update hook turns what
 * Input shows at that moment into a short string. The tests compare the whole recorded sequence,
 * so a missing, extra or late frame shows up as well as a wrong phase or position.
 */
#include "platform/engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "testsupport/touch_script.h"

namespace bc::engine {
namespace {

using testsupport::TouchScript;

const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

// What the frame's update sees: "-" for no touch, else the first touch as
// "<phase> <x>,<y> <dx>,<dy>".
std::string SeenInUpdate() {
  // The count is tested first because GetTouch(0) throws ArgumentOutOfRangeException when there is
  // no touch.
  if (Input::touchCount() == 0) return "-";
  const Touch touch = Input::GetTouch(0);
  return fmt::format("{} {},{} {},{}", PhaseName(touch.phase), touch.position.x, touch.position.y,
                     touch.deltaPosition.x, touch.deltaPosition.y);
}

class TouchInputTest : public testing::Test {
 protected:
  TouchInputTest() {
    // Runs once per stepped frame, so seen and counts grow together and the same index means the
    // same frame in both.
    engine.AddPhaseHook(Phase::Update, [this] {
      seen.push_back(SeenInUpdate());
      counts.push_back(Input::touchCount());
    });
  }

  // Returns everything recorded since the fixture was built, not just the frames of this call.
  // Run(3) followed by Run(2) gives five entries.
  std::vector<std::string> Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    return seen;
  }

  Engine engine;
  TouchScript script{engine};
  std::vector<std::string> seen;
  std::vector<int> counts;
};

TEST_F(TouchInputTest, WithoutAFingerDownThereIsNoTouch) {
  EXPECT_EQ(Run(2), (std::vector<std::string>{"-", "-"}));
  EXPECT_EQ(counts, (std::vector<int>{0, 0}));
  EXPECT_THROW(Input::GetTouch(0), core::ArgumentOutOfRangeException);
}

TEST(TouchInput, ScriptedStepsAreReadBackInTheirFrames) {
  struct Case {
    const char* name;
    std::function<void(TouchScript&)> play;
    std::vector<std::string> frames;
  };
  // A drag spreads its distance evenly over its moves: {0,0} to {30,60} in 3 moves gives 10,20 a
  // frame. The release then takes a frame of its own with no delta, because the finger is already
  // at the end point.
  const std::vector<Case> cases{
      {"tap", [](TouchScript& s) { s.Tap({10, 20}); }, {"Began 10,20 0,0", "Ended 10,20 0,0", "-"}},
      {"drag",
       [](TouchScript& s) { s.Drag({0, 0}, {30, 60}, 3); },
       {"Began 0,0 0,0", "Moved 10,20 10,20", "Moved 20,40 10,20", "Moved 30,60 10,20", "Ended 30,60 0,0", "-"}},
      {"hold then cancel",
       [](TouchScript& s) { s.Press({5, 5}).Hold(2).Cancel(); },
       {"Began 5,5 0,0", "Stationary 5,5 0,0", "Stationary 5,5 0,0", "Canceled 5,5 0,0", "-"}},
      {"idle frames first", [](TouchScript& s) { s.Idle(2).Tap({1, 2}); }, {"-", "-", "Began 1,2 0,0", "Ended 1,2 0,0"}},
      {"release elsewhere",
       [](TouchScript& s) { s.Press({0, 0}).Release({4, -3}); },
       {"Began 0,0 0,0", "Ended 4,-3 4,-3", "-"}},
      {"a finger left down rests",
       [](TouchScript& s) { s.Press({7, 8}); },
       {"Began 7,8 0,0", "Stationary 7,8 0,0", "Stationary 7,8 0,0"}},
  };
  // A new engine and script per case keep a finger left down in one case out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    TouchScript script{engine};
    c.play(script);
    std::vector<std::string> frames;
    engine.AddPhaseHook(Phase::Update, [&frames] { frames.push_back(SeenInUpdate()); });
    // The expected list sets how many frames are stepped, so a closing "-" is what proves that the
    // touch is gone after its last phase.
    for (std::size_t i = 0; i < c.frames.size(); ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(frames, c.frames);
  }
}

TEST_F(TouchInputTest, AFingerThatRestedMovesOnFromWhereItRests) {
  script.Press({100, 200});
  // Only the press is queued, so the second and third frames have no step to play and the finger
  // rests as Stationary.
  Run(3);
  script.Move({110, 190}).Release({110, 190});
  // The move's delta is taken from the resting place: 110-100 is 10 and 190-200 is -10.
  EXPECT_EQ(Run(2), (std::vector<std::string>{"Began 100,200 0,0", "Stationary 100,200 0,0",
                                              "Stationary 100,200 0,0", "Moved 110,190 10,-10",
                                              "Ended 110,190 0,0"}));
  // The frame that shows Ended still counts one touch.
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(TouchInputTest, StepsAFingerCannotTakeAreRefusedAndQueueNothing) {
  EXPECT_THROW(script.Move({1, 1}), core::InvalidOperationException);
  EXPECT_THROW(script.Release({1, 1}), core::InvalidOperationException);
  EXPECT_THROW(script.Hold(), core::InvalidOperationException);
  EXPECT_THROW(script.Cancel(), core::InvalidOperationException);
  EXPECT_THROW(script.Drag({0, 0}, {1, 1}, 0), core::ArgumentOutOfRangeException);
  EXPECT_EQ(engine.Touches().QueuedFrames(), 0u);
  // The script tracks the finger as steps are queued, so a second press is refused although no
  // frame has been played yet.
  script.Press({1, 1});
  EXPECT_THROW(script.Press({2, 2}), core::InvalidOperationException);
  EXPECT_THROW(script.Idle(), core::InvalidOperationException);
  EXPECT_THROW(script.Hold(-1), core::ArgumentOutOfRangeException);
  // Just the accepted press is queued; the three refused steps added nothing.
  EXPECT_EQ(engine.Touches().QueuedFrames(), 1u);
  EXPECT_TRUE(script.IsDown());
}

}  // namespace
}  // namespace bc::engine
