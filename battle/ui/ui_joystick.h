#pragma once

#include "battle/scene/base_view.h"
#include "battle/ui/variable_joystick.h"

namespace bc::battle {

// The battle view holding the scene's one joystick, so others find it
// through GameScene::Get.
class UIJoyStick : public BaseView {
 public:
  // The joystick below the view when the scene's data names none.
  VariableJoystick* joystick = nullptr;

  void Awake() override;
};

}  // namespace bc::battle
