#include "platform/engine/scene/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bc::engine {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double Dot(const Vector3& a, const Vector3& b) {
  return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const Vector3& v) { return std::sqrt(Dot(v, v)); }

Vector3 Scaled(const Vector3& v, double s) {
  return {static_cast<float>(v.x * s), static_cast<float>(v.y * s), static_cast<float>(v.z * s)};
}

Quaternion Normalised(double x, double y, double z, double w) {
  const double n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n == 0) return Quaternion::identity();
  return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n), static_cast<float>(w / n)};
}

// An angle in degrees folded into [0, 360); values that round up to 360 and
// a negative zero both read 0.
float Wrapped(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  const auto result = static_cast<float>(wrapped);
  return result >= 360.0f || result == 0.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const Quaternion about_x = AngleAxis(xDegrees, {1, 0, 0});
  const Quaternion about_y = AngleAxis(yDegrees, {0, 1, 0});
  const Quaternion about_z = AngleAxis(zDegrees, {0, 0, 1});
  return about_y * about_x * about_z;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const double length = Length(axis);
  if (length == 0) return identity();
  const double half = degrees * kRadiansPerDegree / 2;
  const double s = std::sin(half) / length;
  return Normalised(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const double from_length = Length(from);
  const double to_length = Length(to);
  if (from_length == 0 || to_length == 0) return identity();
  const Vector3 f = Scaled(from, 1 / from_length);
  const Vector3 t = Scaled(to, 1 / to_length);
  const double cosine = std::clamp(Dot(f, t), -1.0, 1.0);
  if (cosine < -1 + 1e-6) {
    // Any axis normal to `from` works; take the view axis's part normal to it.
    Vector3 axis = Cross(Cross(f, {0, 0, 1}), f);
    if (Length(axis) < 1e-6) axis = {1, 0, 0};
    return AngleAxis(180, axis);
  }
  // Half-way quaternion: (f x t, 1 + f.t), normalised.
  const Vector3 c = Cross(f, t);
  return Normalised(c.x, c.y, c.z, 1 + cosine);
}

Vector3 Quaternion::eulerAngles() const {
  const double qx = x, qy = y, qz = z, qw = w;
  // Matrix terms of the z-x-y order: sin x = -m12, y from m02/m22, z from
  // m10/m11. x comes from atan2 rather than asin, which loses digits near 90.
  const double m02 = 2 * (qx * qz + qw * qy);
  const double m22 = 1 - 2 * (qx * qx + qy * qy);
  const double m10 = 2 * (qx * qy + qw * qz);
  const double m11 = 1 - 2 * (qx * qx + qz * qz);
  const double sin_x = 2 * (qw * qx - qy * qz);
  const double cos_x = std::hypot(m10, m11);
  const double ex = std::atan2(sin_x, cos_x);
  double ey = 0;
  double ez = 0;
  if (cos_x > 1e-5) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight along the y axis: y and z turn alike; put it all in y.
    ey = std::atan2(-2 * (qx * qz - qw * qy), 1 - 2 * (qy * qy + qz * qz));
  }
  return {Wrapped(ex / kRadiansPerDegree), Wrapped(ey / kRadiansPerDegree), Wrapped(ez / kRadiansPerDegree)};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  const double ax = a.x, ay = a.y, az = a.z, aw = a.w;
  const double bx = b.x, by = b.y, bz = b.z, bw = b.w;
  // Renormalised, so a turn applied every frame does not drift off unit
  // length (the inverse and the vector turn rely on it).
  return Normalised(aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                    aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz);
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
  // v + 2w(u x v) + 2u x (u x v), with u the vector part.
  const double ux = q.x, uy = q.y, uz = q.z, w = q.w;
  const double tx = 2 * (uy * v.z - uz * v.y);
  const double ty = 2 * (uz * v.x - ux * v.z);
  const double tz = 2 * (ux * v.y - uy * v.x);
  return {static_cast<float>(v.x + w * tx + (uy * tz - uz * ty)),
          static_cast<float>(v.y + w * ty + (uz * tx - ux * tz)),
          static_cast<float>(v.z + w * tz + (ux * ty - uy * tx))};
}

}  // namespace bc::engine
