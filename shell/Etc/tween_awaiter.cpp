/*
 * Turns a tween's completion callback into an awaitable result. Both overloads pass their argument
 * on as a Playable to Run, whose coroutine frame holds the playable for the length of the wait.
 */
#include "shell/Etc/tween_awaiter.h"

#include <functional>

#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"

namespace bc::shell {

async::Task<bool> TweenAwaiter::RunAsyncTween(std::shared_ptr<engine::tween::Tween> tween,
                                              std::function<void()> onComplete, bool ignoreTimeScale) {
  return Run(std::move(tween), std::move(onComplete), ignoreTimeScale);
}

async::Task<bool> TweenAwaiter::RunAsyncTween(std::shared_ptr<engine::tween::Sequence> sequence,
                                              std::function<void()> onComplete, bool ignoreTimeScale) {
  return Run(std::move(sequence), std::move(onComplete), ignoreTimeScale);
}

async::Task<bool> TweenAwaiter::Run(std::shared_ptr<engine::tween::Playable> playable,
                                    std::function<void()> onComplete, bool ignoreTimeScale) {
  if (playable == nullptr) throw core::ArgumentNullException("There is no tween to await.");
  // Shared with the completion step, which may outlive this wait.
  const auto completed = std::make_shared<bool>(false);
  // Set before Play, so a completion that comes at once is not missed.
  playable->OnComplete([completed, onComplete = std::move(onComplete)] {
    *completed = true;
    // Runs after the flag is set, so the wait can end even when this action throws.
    if (onComplete) onComplete();
  });
  playable->Play();
  playable->SetUpdate(ignoreTimeScale);
  // Named: GCC 12 destroys a capturing lambda made inside the awaited expression twice.
  std::function<bool()> done = [completed] { return *completed; };
  co_await async::WaitUntil(std::move(done));
  co_return true;
}

}  // namespace bc::shell
