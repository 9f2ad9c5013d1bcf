/*
 * Places and shows the ring according to the joystick's mode, and leaves the stick itself to the
 * Joystick base. A Fixed ring sits at the home position that Start records. In the other modes the
 * ring is hidden between drags, and HandleInput can shift a Dynamic one during a drag.
 */
#include "battle/ui/variable_joystick.h"

#include <cmath>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace bc::battle {

// The sign is dropped, so -0.5 is stored as 0.5.
void VariableJoystick::SetMoveThreshold(float value) { moveThreshold_ = std::abs(value); }

void VariableJoystick::Start() {
  Joystick::Start();
  // Must come before SetMode, which would otherwise move a Fixed ring to the default position.
  if (engine::RectTransform* ring = background.Get()) fixedPosition = ring->anchoredPosition();
  SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
  joystickType = type;
  engine::RectTransform* ring = background.Get();
  if (ring == nullptr) return;
  if (type == JoystickType::Fixed) {
    ring->SetAnchoredPosition(fixedPosition);
    ring->gameObject().SetActive(true);
  } else {
    ring->gameObject().SetActive(false);
  }
}

void VariableJoystick::SetForceActiveBackGround(bool active) {
  if (engine::RectTransform* ring = background.Get()) ring->gameObject().SetActive(active);
}

void VariableJoystick::OnDragBeginEventHandler(const engine::Touch& touch) {
  engine::RectTransform* ring = background.Get();
  if (joystickType != JoystickType::Fixed && ring != nullptr) {
    // The ring is moved before the base handles the touch, so the base already finds it at its new
    // place.
    ring->SetAnchoredPosition(ScreenPointToAnchoredPosition(touch.position));
    ring->gameObject().SetActive(true);
  }
  Joystick::OnDragBeginEventHandler(touch);
}

void VariableJoystick::OnDragEventHandler(const engine::Touch& touch) { Joystick::OnDragEventHandler(touch); }

void VariableJoystick::OnDragEndEventHandler(const engine::Touch& touch) {
  engine::RectTransform* ring = background.Get();
  if (joystickType != JoystickType::Fixed && ring != nullptr) ring->gameObject().SetActive(false);
  Joystick::OnDragEndEventHandler(touch);
}

void VariableJoystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius, engine::Camera* camera) {
  engine::RectTransform* ring = background.Get();
  if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold_ && ring != nullptr) {
    // Moves the ring by just the excess: magnitude 1.5, threshold 1, direction (1, 0) and radius
    // 64 shift it 0.5 * 64 = 32 to the right.
    const float beyond = magnitude - moveThreshold_;
    const engine::Vector2 at = ring->anchoredPosition();
    ring->SetAnchoredPosition({at.x + normalised.x * beyond * radius.x, at.y + normalised.y * beyond * radius.y});
  }
  Joystick::HandleInput(magnitude, normalised, radius, camera);
}

}  // namespace bc::battle
