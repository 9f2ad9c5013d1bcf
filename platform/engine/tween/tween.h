#pragma once

#include <memory>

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
// tweens.h make them.
class Tween final : public Playable {
 public:
  // A playing tween of the running engine. With a `target`, the tween is
  // killed instead of touching it once that object is destroyed.
  static std::shared_ptr<Tween> Make(double duration, std::unique_ptr<TweenChannel> channel,
                                     const Object* target = nullptr);

  Tween& SetEase(Ease ease) noexcept {
    ease_ = ease;
    return *this;
  }
  Ease GetEase() const noexcept { return ease_; }

 protected:
  void Render(double time) override;
  void Begin() override;
  void RenderStart() override { channel_->Apply(0); }

 private:
  Tween(std::weak_ptr<TweenRunner> runner, double duration, std::unique_ptr<TweenChannel> channel,
        const Object* target);

  std::unique_ptr<TweenChannel> channel_;
  Ease ease_ = Ease::OutQuad;
};

}  // namespace bc::engine::tween
