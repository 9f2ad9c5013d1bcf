#pragma once

#include "platform/engine/input/touch.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/vector2.h"
#include "shell/shell_prefab_components.h"

namespace bc::engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace bc::engine

namespace bc::battle {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

// An on-screen ring (`background`) and knob (`handle`) that follow a drag:
// the value is the drag's offset from the ring's centre in ring radii,
// kept within the unit circle, the knob drawn at that offset. It must sit
// inside a canvas, whose scale factor turns screen pixels into its units.
class Joystick : public engine::Component, public shell::TemplateLinked {
 public:
  float handleRange = 1;  // the knob's reach, as a share of the ring's radius
  float deadZone = 0;     // magnitudes at or below it count as no input
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;  // report the axis as -1, 0 or 1
  bool snapY = false;
  engine::ObjectRef<engine::RectTransform> background;
  engine::ObjectRef<engine::RectTransform> handle;
  engine::RectTransform* baseRect = nullptr;
  engine::Camera* cam = nullptr;  // none for a canvas drawn over the screen
  engine::Canvas* canvas = nullptr;
  // The current value, each component in -1..1 of the ring's radius.
  engine::Vector2 input{};

  float Horizontal() const;
  float Vertical() const;
  engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
  float HandleRange() const { return handleRange; }
  void SetHandleRange(float value);
  float DeadZone() const { return deadZone; }
  void SetDeadZone(float value);

  virtual void OnDragEventHandler(const engine::Touch& touch);
  virtual void OnDragBeginEventHandler(const engine::Touch& touch);
  virtual void OnDragEndEventHandler(const engine::Touch& touch);
  void Start() override;

  // Zeroes the axis the options leave out.
  void FormatInput();
  // The ring's anchored position that puts its centre under the screen point.
  engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPoint) const;

 protected:
  // Settles `input` from the drag's magnitude and direction in ring radii.
  virtual void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius, engine::Camera* camera);
  float ScaleFactor() const;

 private:
  float Snap(float value, bool horizontal) const;
};

}  // namespace bc::battle
