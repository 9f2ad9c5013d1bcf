/*
 * Starts an animator state and suspends the caller until layer 0 reports that it has played
 * through once, optionally running an action on the way. A dead animator, or one already in the
 * state, returns at once without running the action.
 */
#include "shell/Etc/await_animator.h"

#include <algorithm>

#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/object.h"

namespace bc::shell {

async::Task<void> AwaitAnimator::PlayAwait(engine::Animator* animator, std::string stateName, float startTime,
                                           std::function<void()> action, float actionNormalizedTime, int layer,
                                           bool skipAnim) {
  if (!engine::IsAlive(animator)) co_return;
  if (animator->GetCurrentAnimatorStateInfo(0).IsName(stateName)) co_return;
  animator->Play(stateName, layer, 0);
  if (skipAnim) {
    const auto current = animator->GetCurrentAnimatorStateInfo(0);
    const double span = current.length * current.speed;
    // With a span of 2, a startTime of 0.5 starts at 1 - 0.25 = 0.75, and 0.05 gives 0.975, held
    // to 0.95 so that some of the animation still plays.
    if (startTime < span) animator->Play(stateName, layer, std::clamp(1.0 - startTime / span, 0.0, 0.95));
  }

  // The animator can be destroyed while the wait is suspended, so each poll looks it up again.
  const engine::ObjectRef<engine::Animator> watched(animator);
  const bool wants_action = action && actionNormalizedTime >= 0 && actionNormalizedTime <= 1;
  bool action_done = false;
  try {
    co_await async::WaitUntil([&] {
      const engine::Animator* alive = watched.Get();
      if (alive == nullptr) throw core::OperationCanceledException("The animator was destroyed.");
      const double time = alive->GetCurrentAnimatorStateInfo(0).normalizedTime;
      // Tested before the finish check, so a threshold of 1 still fires in the poll that ends the
      // wait.
      if (wants_action && !action_done && time >= actionNormalizedTime) {
        action_done = true;
        action();
      }
      return time >= 1;
    });
  } catch (...) {
    // Whatever ends the wait early (a destroyed animator, a failing action)
    // ends the animation for the caller too; nothing is left to report.
  }
}

}  // namespace bc::shell
