#pragma once

#include <functional>
#include <memory>

#include "platform/engine/scene/object.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/playable.h"

namespace bc::engine::tween {

// One eased animation of a value over its duration. The factories of
// tweens.h make them; `apply` receives the eased progress (0 at the start,
// 1 at the end, beyond both for overshooting eases).
class Tween final : public Playable {
 public:
  using Apply = std::function<void(double eased)>;

  // A playing tween of the running engine. `begin` reads the start values
  // when the body first starts; with a `target`, the tween is killed instead
  // of touching it once that object is destroyed.
  static std::shared_ptr<Tween> Make(double duration, std::function<void()> begin, Apply apply,
                                     const Object* target = nullptr);

  Tween& SetEase(Ease ease) noexcept {
    ease_ = ease;
    return *this;
  }
  Ease GetEase() const noexcept { return ease_; }

 protected:
  void Render(double time) override;
  void Begin() override;
  void RenderStart() override { apply_(0); }

 private:
  Tween(std::weak_ptr<TweenRunner> runner, double duration, std::function<void()> begin, Apply apply,
        const Object* target);

  std::function<void()> begin_;
  Apply apply_;
  Ease ease_ = Ease::OutQuad;
};

}  // namespace bc::engine::tween
