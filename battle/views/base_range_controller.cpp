/*
 * Gives range indicators their shared turning toward the aim and dimming behind walls.
 */
#include "battle/views/base_range_controller.h"

#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/quaternion.h"

namespace bc::battle {

namespace {
constexpr float kDimmedAlpha = 0.2f;
}  // namespace

void BaseRangeController::FaceAim(float targetAngle) {
  // An aim of 180 is straight down and needs no rotation; 270 turns the art by 90.
  gameObject().transform().localRotation = engine::Quaternion::Euler(0, 0, targetAngle - 180);
}

void BaseRangeController::DimFirstSprite(bool wallInTheWay) {
  // True includes inactive children in the search.
  auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (sprite == nullptr) return;
  sprite->color = engine::Color{1, 1, 1, wallInTheWay ? kDimmedAlpha : 1.0f};
}

}  // namespace bc::battle
