#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/vector2.h"

namespace bc::engine {

class Scene;

// A camera looking at the plane the game is drawn in: a world point maps to
// the screen by the camera's position and pixels per world unit, the camera's
// position at the screen's lower-left corner.
class Camera : public Component, public ICloneableComponent {
 public:
  float pixelsPerUnit = 1;
  // Half the height of the view in world units; animated by camera moves.
  float orthographicSize = 5;

  int pixelWidth() const;
  int pixelHeight() const;
  Vector2 WorldToScreenPoint(const Vector3& world) const;
  // The screen point as fractions of the camera's pixel size (0 to 1 across the view).
  Vector2 WorldToViewportPoint(const Vector3& world) const;

  // The first camera of the active scene's objects (active ones only); none without one.
  static Camera* FindInActiveScene();

  Component& CloneInto(GameObject& target) const override;
};

}  // namespace bc::engine
