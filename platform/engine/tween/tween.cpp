#include "platform/engine/tween/tween.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/tween/tween_runner.h"

namespace bc::engine::tween {

std::shared_ptr<Tween> Tween::Make(double duration, std::unique_ptr<TweenChannel> channel, const Object* target) {
  if (!std::isfinite(duration) || duration < 0) {
    throw core::ArgumentOutOfRangeException("A tween's duration must be a finite number of zero or more seconds.");
  }
  if (channel == nullptr) throw core::ArgumentNullException("A tween needs something to apply its value to.");
  std::shared_ptr<Tween> tween(new Tween(TweenRunner::Current(), duration, std::move(channel), target));
  tween->Play();
  return tween;
}

Tween::Tween(std::weak_ptr<TweenRunner> runner, double duration, std::unique_ptr<TweenChannel> channel,
             const Object* target)
    : Playable(std::move(runner), duration, target), channel_(std::move(channel)) {}

void Tween::Render(double time) {
  const double duration = Duration();
  channel_->Apply(Evaluate(ease_, duration > 0 ? time / duration : 1.0));
}

void Tween::Begin() { channel_->Begin(); }

}  // namespace bc::engine::tween
