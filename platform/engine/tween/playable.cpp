#include "platform/engine/tween/playable.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/tween/tween_runner.h"

namespace bc::engine::tween {

namespace {

// Frame steps summed in floating point fall a hair short of round durations;
// the end counts as reached within this margin so a one-second tween at 60
// frames a second completes on frame 60, not 61.
constexpr double kEndMargin = 1e-9;

}  // namespace

Playable::Playable(std::weak_ptr<TweenRunner> runner, double duration, const Object* target)
    : runner_(std::move(runner)), target_(target), duration_(duration) {
  if (target != nullptr) target_life_ = target->weak_from_this();
}

Playable& Playable::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Playable& Playable::SetDelay(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw core::ArgumentOutOfRangeException("A tween's delay must be a finite number of zero or more seconds.");
  }
  delay_ = seconds;
  return *this;
}

Playable& Playable::OnComplete(std::function<void()> action) {
  on_complete_ = std::move(action);
  return *this;
}

void Playable::Play() {
  if (killed_ || complete_) return;
  playing_ = true;
  List();
}

void Playable::Pause() { playing_ = false; }

void Playable::Kill() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  on_complete_ = nullptr;  // releases what the action holds; it can never run now
  OnKill();
}

void Playable::Restart(bool includeDelay) {
  Rewind(includeDelay);
  Play();
}

void Playable::Rewind(bool includeDelay) {
  if (killed_) return;
  if (TargetLost()) {
    Kill();
    return;
  }
  if (begun_) RenderStart();
  elapsed_ = includeDelay ? 0 : delay_;
  complete_ = false;
  playing_ = false;
}

void Playable::MoveTo(double elapsed) {
  if (killed_ || complete_) return;
  if (TargetLost()) {
    Kill();
    return;
  }
  elapsed_ = elapsed;
  if (elapsed_ < delay_) return;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  const double body = elapsed_ - delay_;
  const double duration = Duration();
  const bool reached = body >= duration - kEndMargin;
  Render(reached ? duration : body);
  if (!reached || killed_) return;
  complete_ = true;
  playing_ = false;
  if (on_complete_) {
    // A copy: the action may replace itself or kill the playable.
    const auto action = on_complete_;
    action();
  }
}

void Playable::List() {
  if (listed_ || nested_) return;
  if (auto runner = runner_.lock()) runner->Add(shared_from_this());
}

}  // namespace bc::engine::tween
