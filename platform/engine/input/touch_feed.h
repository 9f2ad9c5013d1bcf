#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/engine/input/touch.h"

namespace bc::engine {

// The touch screen of the headless engine. There is no screen to touch, so
// whoever plays the user queues what the fingers do in each coming frame,
// and the engine takes one queued frame as each frame starts. A finger left
// down when the queue runs dry stays where it is, stationary, until a queued
// frame lifts it: a finger that rests on the screen does not vanish.
// Main thread only.
class TouchFeed {
 public:
  // One finger's state in a queued frame; the feed works out its movement.
  struct Finger {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
  };

  // Appends one frame: every finger on the screen in it (empty: none).
  void Queue(std::vector<Finger> frame);
  // Moves to the next frame: the first queued one, else the fingers still down, held.
  void Advance();
  // The touches of the current frame.
  const std::vector<Touch>& Current() const noexcept { return current_; }
  std::size_t QueuedFrames() const noexcept { return queued_.size(); }

 private:
  const Touch* Previous(int finger_id) const;

  std::deque<std::vector<Finger>> queued_;
  std::vector<Touch> current_;
};

}  // namespace bc::engine
