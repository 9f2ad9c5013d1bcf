/*
 * Turns touch positions into a stick value and moves the knob to match. Start finds the canvas,
 * whose scale each drag needs. A drag computes the offset in ring radii, drops the unused axis,
 * lets HandleInput apply the dead zone and the unit circle, and then places the knob. Snapping
 * happens only when Horizontal or Vertical is read, so `input` keeps the unsnapped value. Ending a
 * drag changes nothing here; a derived class must override that handler to reset the stick.
 */
#include "battle/ui/joystick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/log_console.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"

namespace bc::battle {
namespace {

using engine::Vector2;

// Below it a drag counts as no direction at all.
constexpr float kDirectionThreshold = 0.00001f;

float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

// The rectangle's centre in screen pixels: canvases drawn in screen space
// lay their units out from the screen's lower-left corner.
Vector2 ScreenCentreOf(const engine::RectTransform& rect) {
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
  const auto corners = rect.GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The search starts at the object itself, and the nearest canvas wins.
engine::Canvas* EnclosingCanvas(engine::GameObject& object) {
  for (engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (auto* found = o->GetComponent<engine::Canvas>()) return found;
  }
  return nullptr;
}

}  // namespace

float Joystick::Horizontal() const { return snapX ? Snap(input.x, true) : input.x; }
float Joystick::Vertical() const { return snapY ? Snap(input.y, false) : input.y; }

void Joystick::SetHandleRange(float value) { handleRange = std::abs(value); }
void Joystick::SetDeadZone(float value) { deadZone = std::abs(value); }

void Joystick::Start() {
  // Running the fields through their own setters turns negative configured values positive.
  SetHandleRange(handleRange);
  SetDeadZone(deadZone);
  baseRect = gameObject().GetComponent<engine::RectTransform>();
  canvas = EnclosingCanvas(gameObject());
  if (canvas == nullptr) engine::LogConsole::LogError("The Joystick is not placed inside a canvas", this);
  // The engine's rectangles always turn about their centre; only the
  // knob's anchors and place are set.
  if (engine::RectTransform* knob = handle.Get()) {
    // With both anchors in the middle, the anchored position is an offset from the parent's
    // centre, which is what the drag handler writes.
    knob->anchorMin = {0.5f, 0.5f};
    knob->anchorMax = {0.5f, 0.5f};
    knob->SetAnchoredPosition({0, 0});
  }
}

void Joystick::OnDragBeginEventHandler(const engine::Touch& touch) { OnDragEventHandler(touch); }

void Joystick::OnDragEventHandler(const engine::Touch& touch) {
  engine::RectTransform* ring = background.Get();
  if (ring == nullptr) return;
  cam = canvas != nullptr && canvas->renderMode == engine::RenderMode::ScreenSpaceCamera ? canvas->worldCamera.Get() : nullptr;
  const Vector2 centre = ScreenCentreOf(*ring);
  const Vector2 size = ring->sizeDelta();
  const Vector2 radius{size.x / 2, size.y / 2};
  const float scale = ScaleFactor();
  // For a ring 200 units wide at scale 2, a touch 100 pixels right of the centre gives 100 / (100
  // * 2) = 0.5.
  input = {(touch.position.x - centre.x) / (radius.x * scale), (touch.position.y - centre.y) / (radius.y * scale)};
  // Must come before the magnitude, or movement along the excluded axis would count towards
  // leaving the dead zone.
  FormatInput();
  const float magnitude = std::sqrt(input.x * input.x + input.y * input.y);
  const Vector2 normalised = magnitude > kDirectionThreshold ? Vector2{input.x / magnitude, input.y / magnitude} : Vector2{0, 0};
  HandleInput(magnitude, normalised, radius, cam);
  if (engine::RectTransform* knob = handle.Get()) {
    // Uses `input` as HandleInput left it: radius 100, input (0.6, 0.8) and range 0.5 put the knob
    // at (30, 40).
    knob->SetAnchoredPosition({radius.x * input.x * handleRange, radius.y * input.y * handleRange});
  }
}

void Joystick::OnDragEndEventHandler(const engine::Touch& /*touch*/) {}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2 /*radius*/, engine::Camera* /*camera*/) {
  if (magnitude <= deadZone) {
    input = {0, 0};
    return;
  }
  // Past the ring only the direction counts: (3, 4) has magnitude 5 and becomes (0.6, 0.8).
  if (magnitude > 1) input = normalised;
}

void Joystick::FormatInput() {
  if (axisOptions == AxisOptions::Vertical) input.x = 0;
  if (axisOptions == AxisOptions::Horizontal) input.y = 0;
}

float Joystick::Snap(float value, bool horizontal) const {
  if (value == 0) return 0;
  if (axisOptions != AxisOptions::Both) return Sign(value);
  const float length = std::sqrt(input.x * input.x + input.y * input.y);
  // The angle between the value and straight up, in degrees.
  const float angle = length > 0 ? std::acos(std::clamp(input.y / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float> : 0.0f;
  // Each axis drops out within 22.5 degrees of the other, which leaves eight directions. Input
  // (0.2, 0.9) lies about 12.5 degrees from up, so it reads 0 across and 1 up; (0.7, 0.7) reads 1
  // on both.
  if (horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : Sign(value);
  return angle > 67.5f && angle < 112.5f ? 0.0f : Sign(value);
}

float Joystick::ScaleFactor() const { return canvas != nullptr ? canvas->scaleFactor() : 1.0f; }

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
  const engine::RectTransform* ring = background.Get();
  if (baseRect == nullptr || ring == nullptr) return {0, 0};
  // The point in the base rectangle's units, from its centre (its pivot).
  const float scale = ScaleFactor();
  const auto rect = baseRect->CanvasRect();
  const Vector2 size{rect[1].x - rect[0].x, rect[1].y - rect[0].y};
  const Vector2 local{screenPoint.x / scale - (rect[0].x + rect[1].x) / 2, screenPoint.y / scale - (rect[0].y + rect[1].y) / 2};
  // Shifts the point from the base's centre to the ring's anchor: with anchor (0, 0) and a 400 by
  // 200 base, the centre becomes (200, 100).
  return {local.x - ring->anchorMax.x * size.x + 0.5f * size.x, local.y - ring->anchorMax.y * size.y + 0.5f * size.y};
}

}  // namespace bc::battle
