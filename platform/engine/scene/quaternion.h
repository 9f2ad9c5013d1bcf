#pragma once

#include "platform/engine/scene/vector3.h"

namespace bc::engine {

// A rotation in space as a unit quaternion. Euler angles are in degrees and
// apply about z first, then x, then y, so a plane turn is its z angle alone.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static Quaternion identity() { return {}; }
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // A turn of `degrees` about `axis` (any length but zero; zero gives identity).
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // The shortest turn taking direction `from` to direction `to`. Opposite
  // directions turn half way about the axis closest to the view axis, so in
  // the plane the result is always a z turn.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  // The Euler angles that rebuild this rotation, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }

  // `a * b` turns by b first, then by a.
  friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
  friend Vector3 operator*(const Quaternion& q, const Vector3& v);
  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace bc::engine
