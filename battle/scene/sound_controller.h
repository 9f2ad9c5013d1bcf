#pragma once

#include "battle/scene/base_view.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/events.h"

namespace bc::shell {
class SoundManager;
}

namespace bc::battle {

// The manager root's sound manager; none without a root or when the root
// holds a stand-in.
shell::SoundManager* BattleSoundManager();

// Plays the effects and music that the battle asks for. Each event carries
// a sound enumeration value whose member name is the clip to play; nothing
// plays while the manager root has no sound manager.
class SoundController : public BaseView {
 public:
  // How long the battle's music change takes.
  static constexpr float kCrossFadeSeconds = 2.0f;

  void EnRollEvent() override;

 private:
  void PlayEffect(const fw::Frame& frame, const sim::EventPlayEffect& event);
  void PlayBgm(const fw::Frame& frame, const sim::EventPlayBgm& event);
  void CrossFadeBgm(const fw::Frame& frame, const sim::EventCrossFadeBgm& event);
};

// Lets object templates carry "SoundController".
void RegisterSoundControllerComponent();

}  // namespace bc::battle
