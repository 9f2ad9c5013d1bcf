#include "platform/engine/tween/tween.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/tween/tween_runner.h"

namespace bc::engine::tween {

std::shared_ptr<Tween> Tween::Make(double duration, std::function<void()> begin, Apply apply, const Object* target) {
  if (!std::isfinite(duration) || duration < 0) {
    throw core::ArgumentOutOfRangeException("A tween's duration must be a finite number of zero or more seconds.");
  }
  if (!apply) throw core::ArgumentNullException("A tween needs something to apply its value to.");
  std::shared_ptr<Tween> tween(new Tween(TweenRunner::Current(), duration, std::move(begin), std::move(apply), target));
  tween->Play();
  return tween;
}

Tween::Tween(std::weak_ptr<TweenRunner> runner, double duration, std::function<void()> begin, Apply apply,
             const Object* target)
    : Playable(std::move(runner), duration, target), begin_(std::move(begin)), apply_(std::move(apply)) {}

void Tween::Render(double time) {
  const double duration = Duration();
  apply_(Evaluate(ease_, duration > 0 ? time / duration : 1.0));
}

void Tween::Begin() {
  if (begin_) begin_();
}

}  // namespace bc::engine::tween
