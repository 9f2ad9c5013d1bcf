#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/vector2.h"

namespace bc::engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// How a canvas scales with the screen.
class CanvasScaler : public Component, public ICloneableComponent {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  // 0 matches the width, 1 the height, values between blend them.
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize only

  // Canvas units per screen pixel's reciprocal: screen pixels per canvas unit.
  float ScaleFactorFor(Vector2 screen) const;

  Component& CloneInto(GameObject& target) const override;
};

// The root of a UI tree, drawn over the screen directly or through a camera.
class Canvas : public Component, public ICloneableComponent {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  ObjectRef<Camera> worldCamera;

  // Screen pixels per canvas unit (from the object's CanvasScaler, else 1).
  float scaleFactor() const;
  // The canvas's size in canvas units: the screen divided by the scale factor.
  Vector2 size() const;

  Component& CloneInto(GameObject& target) const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace bc::engine
