#pragma once

#include <string>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/engine/animation/animator.h"

namespace bc::shell {

class AnimatorExtensions {
 public:
  // Completes, checking once per frame, when the state on `layer` has run to
  // its end (normalised time 1), when `token` is cancelled or when the
  // animator is destroyed; at once without an animator.
  static async::Task<void> WaitUntilAnimation(engine::Animator* anim, int layer = 0,
                                              async::CancellationToken token = {});
  // First waits until `layer` plays `stateName`, then as above. A missing
  // animator (also one destroyed before the state began) fails the task with
  // NullReferenceException; `token` cancels the first wait (the task ends
  // canceled) and ends the second normally.
  static async::Task<void> WaitUntilAnimation(engine::Animator* anim, std::string stateName, int layer = 0,
                                              async::CancellationToken token = {});
};

}  // namespace bc::shell
