#include "battle/views/circle_range_controller.h"

#include "battle/effects/remap_refs.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/quaternion.h"

namespace bc::battle {

namespace {

constexpr std::string_view kArc1 = "_Arc1";
constexpr std::string_view kArc2 = "_Arc2";
constexpr std::string_view kAngle = "_Angle";

// Alphas of the parts while a wall is in the way and while the path is free
// (the circle's free alpha is defaultColor's own).
constexpr float kCircleBlocked = 0.3f;
constexpr float kLineBlocked = 0.2f;
constexpr float kLineFree = 0.8f;
constexpr float kCenterBlocked = 0.1f;
constexpr float kCenterFree = 0.6f;

void SetSectorFloat(engine::ObjectRef<engine::SpriteRenderer>& sprite, std::string_view property, float value) {
  if (sprite) sprite->material()->SetFloat(property, value);
}

void Show(engine::ObjectRef<engine::SpriteRenderer>& sprite, bool shown) {
  if (sprite) sprite->gameObject().SetActive(shown);
}

void Turn(engine::ObjectRef<engine::SpriteRenderer>& sprite, float zDegrees) {
  if (sprite) sprite->gameObject().transform().localRotation = engine::Quaternion::Euler(0, 0, zDegrees);
}

void Tint(engine::ObjectRef<engine::SpriteRenderer>& sprite, const engine::Color& rgb, float alpha) {
  if (sprite) sprite->color = engine::Color{rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace

void CircleRangeController::SetScale(float scale) { gameObject().transform().localScale = {scale, scale, 0}; }

void CircleRangeController::SetCentralAngle(float degrees) {
  const float arc = 180 - degrees / 2;
  for (auto* sprite : {&circleSprite, &centerSprite}) {
    SetSectorFloat(*sprite, kArc1, arc);
    SetSectorFloat(*sprite, kArc2, arc);
  }
  // A full circle has no edges.
  Show(lineL, degrees < 360);
  Show(lineR, degrees < 360);
}

void CircleRangeController::SetTargetAngle(float degrees) {
  float angle = degrees - 90;  // the material measures from the right
  if (angle < 0) angle += 360;
  SetSectorFloat(circleSprite, kAngle, angle);
  SetSectorFloat(centerSprite, kAngle, angle);
  // The edges stand at the aim plus and minus half the sector the material draws.
  float halfSector = 0;
  if (circleSprite) {
    const auto& material = circleSprite->material();
    halfSector = (180 - material->GetFloat(kArc1) / 2) + (180 - material->GetFloat(kArc2) / 2);
  }
  Turn(lineL, degrees + halfSector + 180);
  Turn(lineR, degrees - halfSector + 180);
}

void CircleRangeController::SetPosition(const engine::Vector3& position) {
  gameObject().transform().localPosition = position;
}

void CircleRangeController::SetWallCheck(bool wallInTheWay) {
  Tint(circleSprite, defaultColor, wallInTheWay ? kCircleBlocked : defaultColor.a);
  Tint(lineL, defaultColor, wallInTheWay ? kLineBlocked : kLineFree);
  Tint(lineR, defaultColor, wallInTheWay ? kLineBlocked : kLineFree);
  Tint(centerSprite, defaultColor, wallInTheWay ? kCenterBlocked : kCenterFree);
}

engine::Component& CircleRangeController::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<CircleRangeController>();
  copy.circleSprite = circleSprite;
  copy.centerSprite = centerSprite;
  copy.lineL = lineL;
  copy.lineR = lineR;
  copy.defaultColor = defaultColor;
  return copy;
}

void CircleRangeController::RemapReferences(const engine::CloneMap& map) {
  Remap(circleSprite, map);
  Remap(centerSprite, map);
  Remap(lineL, map);
  Remap(lineR, map);
}

}  // namespace bc::battle
