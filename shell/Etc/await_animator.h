#pragma once

#include <functional>
#include <string>

#include "platform/async/task.h"
#include "platform/engine/animation/animator.h"

namespace bc::shell {

class AwaitAnimator {
 public:
  // Plays `stateName` on `layer` and completes once the base layer's state
  // has run to its end (normalised time 1), checking once per frame.
  // Finishes at once without an animator or when the base layer already
  // plays that state. With `skipAnim` a `startTime` (seconds) short of the
  // state's length times its speed starts the state that far from its end
  // (at most 0.95 of the way in). `action` runs once, in the first check that
  // finds the normalised time at `actionNormalizedTime` (given from 0 to 1).
  // A destroyed animator or a failing action ends the task normally.
  static async::Task<void> PlayAwait(engine::Animator* animator, std::string stateName, float startTime = 0,
                                     std::function<void()> action = {}, float actionNormalizedTime = -1,
                                     int layer = 0, bool skipAnim = false);
};

}  // namespace bc::shell
