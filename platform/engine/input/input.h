#pragma once

#include "platform/engine/input/touch.h"

namespace bc::engine {

// The touches of the current frame, as the running engine's touch feed
// gave them at the frame's start. Without a running engine no finger is down.
class Input {
 public:
  static int touchCount();
  // Touch `index` of this frame, from 0 below touchCount(); any other index
  // is an argument error.
  static Touch GetTouch(int index);
};

}  // namespace bc::engine
