#pragma once

#include "platform/async/task.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "support/splash/velmora_splash_player.h"

namespace bc::shell {

// The first scene's behaviour: plays the logo once and moves to the title.
// It runs unawaited, so a failure of either step only reaches the engine log.
class SplashScene : public engine::Component {
 public:
  engine::ObjectRef<support::splash::VelmoraSplashPlayer> splashPlayer;

  void Start() override;

 private:
  async::Task<void> PlayThenMoveToTitle();
};

}  // namespace bc::shell
