#pragma once

#include "battle/ui/joystick.h"

namespace bc::battle {

enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

// A joystick whose ring stays home (Fixed), appears under the finger for
// each drag (Floating), or also follows a finger that leaves it (Dynamic).
class VariableJoystick : public Joystick {
 public:
  JoystickType joystickType = JoystickType::Fixed;
  engine::Vector2 fixedPosition{};  // the ring's home, taken at start

  float MoveThreshold() const { return moveThreshold_; }
  void SetMoveThreshold(float value);
  void SetMode(JoystickType type);
  // Shows or hides the ring whatever the placement says.
  virtual void SetForceActiveBackGround(bool active);

  void OnDragEventHandler(const engine::Touch& touch) override;
  void OnDragBeginEventHandler(const engine::Touch& touch) override;
  void OnDragEndEventHandler(const engine::Touch& touch) override;
  void Start() override;

 protected:
  void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius, engine::Camera* camera) override;

 private:
  // How far past the ring's edge (in radii) a Dynamic ring starts to follow.
  float moveThreshold_ = 1;
};

// Lets the battle scene's template carry the joystick: "VariableJoystick"
// with "handleRange", "deadZone", "axisOptions" ("Both", "Horizontal",
// "Vertical"), "snapX", "snapY", "moveThreshold", "joystickType" ("Fixed",
// "Floating", "Dynamic") and the "background" and "handle" rectangles;
// and the engine's rectangles, canvases and widgets it is drawn with.
void RegisterJoystickPrefabComponents();

}  // namespace bc::battle
