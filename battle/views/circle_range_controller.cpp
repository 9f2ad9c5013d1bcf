#include "battle/views/circle_range_controller.h"

#include "battle/effects/remap_refs.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/quaternion.h"

namespace bc::battle {

namespace {

// The sector material's properties, looked up once (on first use, after
// the property registry exists).
int Arc1() {
  static const int id = engine::Shader::PropertyToID("_Arc1");
  return id;
}
int Arc2() {
  static const int id = engine::Shader::PropertyToID("_Arc2");
  return id;
}
int AngleProperty() {
  static const int id = engine::Shader::PropertyToID("_Angle");
  return id;
}

// Alphas of the parts while a wall is in the way and while the path is free
// (the circle's free alpha is defaultColor's own).
constexpr float kCircleBlocked = 0.3f;
constexpr float kLineBlocked = 0.2f;
constexpr float kLineFree = 0.8f;
constexpr float kCenterBlocked = 0.1f;
constexpr float kCenterFree = 0.6f;

// The aim changes far less often than it is drawn: an unchanged value is
// not written again.
void SetSectorFloat(engine::ObjectRef<engine::SpriteRenderer>& sprite, int property, float value) {
  if (!sprite) return;
  const auto& material = sprite->material();
  if (material->HasProperty(property) && material->GetFloat(property) == value) return;
  material->SetFloat(property, value);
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
  if (central_ == degrees) return;
  central_ = degrees;
  target_.reset();  // the edges stand by the sector
  const float arc = 180 - degrees / 2;
  for (auto* sprite : {&circleSprite, &centerSprite}) {
    SetSectorFloat(*sprite, Arc1(), arc);
    SetSectorFloat(*sprite, Arc2(), arc);
  }
  // A full circle has no edges.
  Show(lineL, degrees < 360);
  Show(lineR, degrees < 360);
}

void CircleRangeController::SetTargetAngle(float degrees) {
  if (target_ == degrees) return;
  target_ = degrees;
  float angle = degrees - 90;  // the material measures from the right
  if (angle < 0) angle += 360;
  SetSectorFloat(circleSprite, AngleProperty(), angle);
  SetSectorFloat(centerSprite, AngleProperty(), angle);
  // The edges stand at the aim plus and minus half the sector the material draws.
  float halfSector = 0;
  if (circleSprite) {
    const auto& material = circleSprite->material();
    halfSector = (180 - material->GetFloat(Arc1()) / 2) + (180 - material->GetFloat(Arc2()) / 2);
  }
  Turn(lineL, degrees + halfSector + 180);
  Turn(lineR, degrees - halfSector + 180);
}

void CircleRangeController::SetPosition(const engine::Vector3& position) {
  gameObject().transform().localPosition = position;
}

void CircleRangeController::SetWallCheck(bool wallInTheWay) {
  if (wall_ == wallInTheWay) return;
  wall_ = wallInTheWay;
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
