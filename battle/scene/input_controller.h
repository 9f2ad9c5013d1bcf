#pragma once

#include "battle/scene/base_view.h"
#include "platform/async/task.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/ui/vector2.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "platform/sim_runner/game.h"
#include "shell/shell_prefab_components.h"

namespace bc::engine {
class Camera;
}

namespace bc::battle {

class UIJoyStick;

// Turns the local player's touches into the simulation's per-tick input and
// the launch command. While it is the local player's turn to aim, the first
// touch drags, its release launches the hero; every tick the drag's two ends
// go to the simulation as the player's input (the aim the range indicators
// draw). In the intro tutorial it also plays the scripted partner's drag.
class InputController : public BaseView, public shell::TemplateLinked {
 public:
  // Where the drag began and where it is now: viewport points of the main
  // camera during the local player's drag, world points during the
  // partner's scripted drag.
  engine::Vector3 dragStartPoint{};
  engine::Vector3 dragCurrentPoint{};
  // The scene's joystick view, set in the scene's data; it mirrors the drag.
  engine::ObjectRef<UIJoyStick> uiJoyStick;
  // A drag of the local player is in progress.
  bool isDragging = false;

  void EnRollEvent() override;

  // The runner's poll: both drag points as world points, sent as the slot's input.
  void PollInput(fw::Game& game, int slot);
  // Each rendered frame: the control gate on the game's predicted frame.
  void OnUpdateView(fw::Game& game);
  // The first touch's began, moved and ended phases.
  void CheckPlayerMove_Touch(const fw::Frame& frame);
  // The main camera's viewport point of a screen position (z 0).
  engine::Vector3 GetTouchWorldPosition(engine::Vector2 screenPosition) const;
  // The launch checks of the released drag, then the launch command.
  void SendCommand_MovePlayer(const fw::Frame& frame);
  // The scripted partner drags from the origin to `targetVec` over
  // `duration` seconds, launches half a second later and lets go of the aim
  // a second after that.
  async::Task<void> Tutorial_MoveNpcPlayer(engine::Vector3 targetVec, float duration);

 private:
  // The running game, none outside a run.
  static fw::Game* RunningGame();
  // The scene's camera, kept while it stays live: finding it walks every
  // object of the scene, and the input is read on every tick.
  engine::Camera* MainCamera() const;
  // A viewport point of the main camera as a world point in 16.16.
  fw::FPVector2 ViewportToWorld(const engine::Vector3& viewport) const;
  void ClearDragPoints();

  mutable engine::ObjectRef<engine::Camera> main_camera_;
};

// Lets object templates carry "InputController" with its "uiJoyStick"
// reference (a path within the template).
void RegisterInputControllerComponent();

}  // namespace bc::battle
