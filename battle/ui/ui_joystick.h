#pragma once

#include "battle/scene/base_view.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/ui/vector2.h"

namespace bc::battle {

// The on-screen ring and knob that mirror the player's aiming drag; they do
// not feed the simulation.
class VariableJoystick : public engine::Component {
 public:
  // The knob's value within the unit circle.
  engine::Vector2 input{};

  // Shows or hides the ring whatever the placement says.
  virtual void SetForceActiveBackGround(bool /*active*/) {}
  // The drag's touches as the input controller reads them.
  virtual void OnDragBeginEventHandler(const engine::Touch& /*touch*/) {}
  virtual void OnDragEventHandler(const engine::Touch& /*touch*/) {}
  virtual void OnDragEndEventHandler(const engine::Touch& /*touch*/) {}
};

// The battle view holding the scene's one joystick, so others find it
// through GameScene::Get.
class UIJoyStick : public BaseView {
 public:
  VariableJoystick* joystick = nullptr;
};

}  // namespace bc::battle
