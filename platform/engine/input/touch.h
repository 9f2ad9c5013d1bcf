#pragma once

#include "platform/engine/ui/vector2.h"

namespace bc::engine {

// What a finger did in a frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels
  Vector2 deltaPosition;  // since the finger's previous frame; zero when it began
  TouchPhase phase = TouchPhase::Began;

  friend bool operator==(const Touch&, const Touch&) = default;
};

}  // namespace bc::engine
