/*
 * Turns animator progress into awaitable tasks by polling a condition. The overload with a state
 * name waits for that state to begin, then delegates to the other for its end. Both hold the
 * animator through an object reference, since it may be destroyed between two checks.
 */
#include "shell/Frameworks/animator_extensions.h"

#include <functional>

#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/object.h"

namespace bc::shell {

async::Task<void> AnimatorExtensions::WaitUntilAnimation(engine::Animator* anim, int layer,
                                                         async::CancellationToken token) {
  if (!engine::IsAlive(anim)) co_return;
  const engine::ObjectRef<engine::Animator> watched(anim);
  try {
    // Named: GCC 12 destroys a capturing lambda made inside the awaited expression twice.
    std::function<bool()> ended = [watched, layer] {
      const engine::Animator* alive = watched.Get();
      return alive == nullptr || alive->GetCurrentAnimatorStateInfo(layer).normalizedTime >= 1;
    };
    co_await async::WaitUntil(std::move(ended), token);
  } catch (const core::OperationCanceledException&) {
    // A cancelled wait is an ended one.
  }
}

async::Task<void> AnimatorExtensions::WaitUntilAnimation(engine::Animator* anim, std::string stateName, int layer,
                                                         async::CancellationToken token) {
  if (!engine::IsAlive(anim)) throw core::NullReferenceException("WaitUntilAnimation needs an animator.");
  const engine::ObjectRef<engine::Animator> watched(anim);
  // Capturing stateName by reference works because it is a by-value parameter, kept in the
  // coroutine frame until the wait is over.
  std::function<bool()> entered = [watched, layer, &stateName] {
    const engine::Animator* alive = watched.Get();
    if (alive == nullptr) throw core::NullReferenceException("The animator was destroyed.");
    return alive->GetCurrentAnimatorStateInfo(layer).IsName(stateName);
  };
  co_await async::WaitUntil(std::move(entered), token);
  // Reads the reference again instead of using `anim`: if the animator has gone by now, null makes
  // the other overload return at once.
  co_await WaitUntilAnimation(watched.Get(), layer, token);
}

}  // namespace bc::shell
