/*
 * Looks for the joystick among the view's children unless one is already set.
 */
#include "battle/ui/ui_joystick.h"

#include "platform/engine/scene/game_object.h"

namespace bc::battle {

void UIJoyStick::Awake() {
  if (joystick == nullptr) joystick = gameObject().GetComponentInChildren<VariableJoystick>(true);
}

}  // namespace bc::battle
