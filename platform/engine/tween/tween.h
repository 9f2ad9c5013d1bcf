#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/object.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/playable.h"

namespace bc::engine::tween {

// What one tween animates: Begin reads the start values when the body first
// starts; Apply sets the values for an eased progress (0 at the start, 1 at
// the end, beyond both for overshooting eases).
class TweenChannel {
 public:
  virtual ~TweenChannel() = default;
  virtual void Begin() = 0;
  virtual void Apply(double eased) = 0;
};

// One eased animation of a value over its duration. The factories of
// tweens.h make them. Each run of the body writes a "tween" line to the
// engine journal when it starts and when it completes, naming the target
// ("-" without one) and what the tween does.
class Tween final : public Playable {
 public:
  // A playing tween of the running engine. With a `target`, the tween is
  // killed instead of touching it once that object is destroyed.
  // `what` names the tween in the journal, such as "MoveTo 1.0000,2.0000,0.0000".
  static std::shared_ptr<Tween> Make(double duration, std::unique_ptr<TweenChannel> channel,
                                     const Object* target = nullptr, std::string what = "Tween");

  Tween& SetEase(Ease ease) noexcept {
    ease_ = ease;
    return *this;
  }
  Ease GetEase() const noexcept { return ease_; }

 protected:
  void Render(double time) override;
  void Begin() override;
  void RenderStart() override;

 private:
  Tween(std::weak_ptr<TweenRunner> runner, double duration, std::unique_ptr<TweenChannel> channel,
        const Object* target, std::string what);
  void WriteJournal(std::string_view event) const;

  std::unique_ptr<TweenChannel> channel_;
  Ease ease_ = Ease::OutQuad;
  // Alive whenever the body renders: a tween whose target is gone is killed first.
  const Object* target_;
  std::string what_;
  bool run_started_ = false;  // this run of the body has been journaled as started
};

}  // namespace bc::engine::tween
