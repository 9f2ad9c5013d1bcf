#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/vector2.h"

namespace bc::engine {

class Scene;

// A camera looking along its forward axis (+z unturned) at the plane the
// game is drawn in, following its object's position and turn. Two ways to
// map the world to the screen:
// - by default a world unit is pixelsPerUnit pixels and the camera's
//   position sits at the screen's lower-left corner;
// - orthographic, the view is 2 × orthographicSize world units high (the
//   width follows the screen's shape) and the camera's position sits at the
//   screen's centre, so a camera at the origin puts the world origin there.
// Screen points are pixels from the lower-left corner, viewport points
// fractions of the screen (0 to 1 across the view); in both a point's z is
// its depth in front of the camera, in world units.
class Camera : public Component, public ICloneableComponent {
 public:
  float pixelsPerUnit = 1;
  // Half the height of the view in world units; animated by camera moves.
  float orthographicSize = 5;
  bool orthographic = false;

  int pixelWidth() const;
  int pixelHeight() const;

  // A camera whose size (orthographic) or pixels per unit is not above zero
  // sees nothing: these raise InvalidOperationException then.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  // The first camera of the active scene's objects (active ones only); none without one.
  static Camera* FindInActiveScene();

  Component& CloneInto(GameObject& target) const override;

 private:
  // Screen pixels per world unit, and the screen point of the camera's position.
  float ScreenPixelsPerUnit() const;
  Vector2 ScreenPointOfEye() const;
};

}  // namespace bc::engine
