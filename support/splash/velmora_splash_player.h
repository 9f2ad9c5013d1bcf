#pragma once

#include <cstdint>
#include <memory>

#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/sprite.h"

namespace bc::support::splash {

// Shows the maker's logo animation once: copies the configured canvas onto the
// screen, copies the logo template into it, plays one animation, waits for its
// length, tells the listeners and removes what it made.
class VelmoraSplashPlayer : public engine::Component {
 public:
  // Scene wiring.
  bool PlayAutomatically = false;
  std::uint8_t subLogoType = 1;  // 0 hides the template's sub-logo image
  std::shared_ptr<engine::GameObject> customCanvas;
  std::shared_ptr<engine::GameObject> customTemplate;
  std::shared_ptr<engine::AnimationClip> customAnimationClip;
  engine::SpriteHandle subLogoSprite;

  core::Event<> OnFinishedSplashEvent;
  bool IsPlaying() const { return playing_; }

  void Awake() override;
  void Start() override;

  // Starts the splash without waiting; an error of the start is raised here.
  void Play();
  async::Task<void> PlayAsync();

  // One frame at the target rate (30 when none is set) plus the last frame's duration, in seconds.
  static double GetWaitFrameSeconds();

 private:
  bool playing_ = false;
};

}  // namespace bc::support::splash
