#pragma once

#include <functional>
#include <memory>

#include "platform/async/task.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween.h"

namespace bc::shell {

// Awaitable tweens. RunAsyncTween replaces the tween's completion step with
// one that marks it complete and runs `onComplete`, plays it on real frame
// time when `ignoreTimeScale` (else on game time), and finishes with true
// once it has completed, checked once per frame. A tween killed first never
// completes, and its task stays pending. Main thread only.
class TweenAwaiter {
 public:
  static async::Task<bool> RunAsyncTween(std::shared_ptr<engine::tween::Tween> tween,
                                         std::function<void()> onComplete = {}, bool ignoreTimeScale = false);
  static async::Task<bool> RunAsyncTween(std::shared_ptr<engine::tween::Sequence> sequence,
                                         std::function<void()> onComplete = {}, bool ignoreTimeScale = false);

 private:
  static async::Task<bool> Run(std::shared_ptr<engine::tween::Playable> playable, std::function<void()> onComplete,
                               bool ignoreTimeScale);
};

}  // namespace bc::shell
