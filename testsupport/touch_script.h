#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/input/touch_feed.h"
#include "platform/engine/ui/vector2.h"

namespace bc::testsupport {

// A finger on the engine's touch screen, for tests: each step queues what the
// finger does in the next unqueued frame (Hold, Idle and Drag queue several),
// and engine::Input reads it back in that frame, one queued frame per engine
// frame. Once the queue runs dry a finger still down rests where it is,
// stationary. One finger (id 0); what a finger cannot do (moving before it
// is down, pressing twice) is an invalid-operation error.
class TouchScript {
 public:
  explicit TouchScript(engine::Engine& engine) : feed_(engine.Touches()) {}

  // Puts the finger down at `position` (screen pixels).
  TouchScript& Press(engine::Vector2 position);
  TouchScript& Move(engine::Vector2 position);
  // Keeps the finger still for `frames` frames.
  TouchScript& Hold(int frames = 1);
  TouchScript& Release(engine::Vector2 position);
  // The system takes the touch away where the finger is.
  TouchScript& Cancel();
  // `frames` frames with no finger down.
  TouchScript& Idle(int frames = 1);

  // Down in one frame, up at the same place in the next.
  TouchScript& Tap(engine::Vector2 position);
  // Down at `from`, `frames` moves (one or more) in equal steps ending at
  // `to`, then up at `to`.
  TouchScript& Drag(engine::Vector2 from, engine::Vector2 to, int frames);

  // Whether the finger is down at the end of what is queued.
  bool IsDown() const noexcept { return down_; }

 private:
  void Queue(engine::TouchPhase phase, engine::Vector2 position);
  void RequireDown(const char* step) const;

  engine::TouchFeed& feed_;
  bool down_ = false;
  engine::Vector2 position_;
};

}  // namespace bc::testsupport
