#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/vector2.h"
#include "platform/sim_framework/ecs/frame.h"
#include "testsupport/touch_script.h"

namespace bc::testsupport {

// A player on one client's touch screen, for whole-battle tests. Called once
// before each of that client's frames, it plays the battle as a person
// would: on the local player's own control turn it drags from the screen
// centre toward the nearest living enemy and lets go (again when the hero
// still stands 30 ticks after the release), taps the first of its own
// ability slots once they take taps, and leaves the result popup to count
// down by itself.
class ScriptedTouchPlayer {
 public:
  // The ticks a released drag gets to set the hero moving before it is tried again.
  static constexpr std::int32_t kRetryTicks = 30;
  // The frames a drag moves over between press and release.
  static constexpr int kDragFrames = 10;

  explicit ScriptedTouchPlayer(engine::Engine& engine) : finger_(engine) {}

  // Queues what the finger does in the client's next frame.
  void Update();

  int Drags() const noexcept { return drags_; }
  int AbilityTaps() const noexcept { return abilityTaps_; }

 private:
  // The frame the input controller acts on: the running game's predicted frame.
  static const fw::Frame* CurrentFrame();
  void AimIfMyTurn(const fw::Frame& frame);
  void TapFirstAbilitySlot();
  // The drag's end on the screen: the screen image of the launch vector,
  // laid from the screen centre; none without a camera or a hero.
  static std::optional<engine::Vector2> DragTarget(const fw::Frame& frame, engine::Vector2 centre);

  TouchScript finger_;
  // Frames of the queued drag still to play before its release.
  int dragFramesLeft_ = 0;
  // The tick at which the last drag of this turn was released.
  std::optional<std::int32_t> releasedAt_;
  // The slot button tapped in the open popup; cleared when it closes.
  engine::Button* tappedSlot_ = nullptr;
  int drags_ = 0;
  int abilityTaps_ = 0;
};

}  // namespace bc::testsupport
