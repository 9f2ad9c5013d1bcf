/*
 * Turns elapsed time into eased progress and hands it to a TweenChannel, which applies the value.
 * Make checks its arguments, then builds and starts the tween. From there the Playable base calls
 * Begin once, Render as time passes the delay, and RenderStart on a rewind, which also lets the
 * next run write its own start line to the journal.
 */
#include "platform/engine/tween/tween.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/tween/tween_runner.h"

namespace bc::engine::tween {

std::shared_ptr<Tween> Tween::Make(double duration, std::unique_ptr<TweenChannel> channel, const Object* target,
                                   std::string what) {
  if (!std::isfinite(duration) || duration < 0) {
    throw core::ArgumentOutOfRangeException("A tween's duration must be a finite number of zero or more seconds.");
  }
  if (channel == nullptr) throw core::ArgumentNullException("A tween needs something to apply its value to.");
  std::shared_ptr<Tween> tween(
      new Tween(TweenRunner::Current(), duration, std::move(channel), target, std::move(what)));
  // Play may call shared_from_this, which needs an owning shared_ptr, so it is called here and not
  // in the constructor.
  tween->Play();
  return tween;
}

Tween::Tween(std::weak_ptr<TweenRunner> runner, double duration, std::unique_ptr<TweenChannel> channel,
             const Object* target, std::string what)
    : Playable(std::move(runner), duration, target),
      channel_(std::move(channel)),
      target_(target),
      what_(std::move(what)) {}

void Tween::Render(double time) {
  const double duration = Duration();
  if (!run_started_) {
    run_started_ = true;
    WriteJournal("Start " + what_ + " over " + Journal::Number(duration));
  }
  // A zero duration counts as finished at once, which also avoids a division by zero. Half a
  // second into a 2 second tween, the progress 0.25 becomes 0.4375 under OutQuad.
  channel_->Apply(Evaluate(ease_, duration > 0 ? time / duration : 1.0));
  // The body renders its full duration exactly once per run: when it completes.
  if (time >= duration && IsActive()) WriteJournal("Complete " + what_);
}

void Tween::RenderStart() {
  channel_->Apply(0);
  run_started_ = false;
}

void Tween::WriteJournal(std::string_view event) const {
  // A component is reported under the path of its game object. Both casts give null for a null
  // target, which is then written as "-".
  const GameObject* object = dynamic_cast<const GameObject*>(target_);
  if (const auto* component = dynamic_cast<const Component*>(target_)) object = &component->gameObject();
  Journal::Current().Write("tween", object != nullptr ? Journal::PathOf(*object) : std::string("-"), event);
}

void Tween::Begin() { channel_->Begin(); }

}  // namespace bc::engine::tween
