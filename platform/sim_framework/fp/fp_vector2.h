#pragma once

#include <iosfwd>

#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_math.h"

namespace bc::fw {

// Two FP components, X then Y (also their order on the wire and in hashes).
struct FPVector2 {
  FP X;
  FP Y;

  constexpr FPVector2() = default;
  constexpr FPVector2(FP x, FP y) : X(x), Y(y) {}

  static constexpr FPVector2 Zero() { return {}; }
  static constexpr FPVector2 One() { return {FP::_1, FP::_1}; }
  static constexpr FPVector2 Up() { return {FP::_0, FP::_1}; }
  static constexpr FPVector2 Down() { return {FP::_0, FP::Minus_1}; }
  static constexpr FPVector2 Left() { return {FP::Minus_1, FP::_0}; }
  static constexpr FPVector2 Right() { return {FP::_1, FP::_0}; }

  friend constexpr FPVector2 operator+(FPVector2 a, FPVector2 b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr FPVector2 operator-(FPVector2 a, FPVector2 b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr FPVector2 operator-(FPVector2 a) { return {-a.X, -a.Y}; }
  friend constexpr FPVector2 operator*(FPVector2 a, FP s) { return {a.X * s, a.Y * s}; }
  friend constexpr FPVector2 operator*(FP s, FPVector2 a) { return {s * a.X, s * a.Y}; }
  friend constexpr FPVector2 operator/(FPVector2 a, FP s) { return {a.X / s, a.Y / s}; }
  constexpr FPVector2& operator+=(FPVector2 b) { return *this = *this + b; }
  constexpr FPVector2& operator-=(FPVector2 b) { return *this = *this - b; }
  constexpr FPVector2& operator*=(FP s) { return *this = *this * s; }
  friend constexpr bool operator==(FPVector2 a, FPVector2 b) = default;

  static constexpr FP Dot(FPVector2 a, FPVector2 b) { return a.X * b.X + a.Y * b.Y; }
  // z of the 3D cross product: positive when b lies counter-clockwise of a.
  static constexpr FP Cross(FPVector2 a, FPVector2 b) { return a.X * b.Y - a.Y * b.X; }

  // Exact root of X^2 + Y^2 over a 128-bit sum, rounded to the nearest raw.
  FP Magnitude() const;
  FP SqrMagnitude() const { return Dot(*this, *this); }
  // The zero vector normalises to the zero vector.
  FPVector2 Normalized() const;
  static FPVector2 Normalize(FPVector2 v) { return v.Normalized(); }
  static FP Distance(FPVector2 a, FPVector2 b) { return (a - b).Magnitude(); }
  static FP DistanceSquared(FPVector2 a, FPVector2 b) { return (a - b).SqrMagnitude(); }
  // Counter-clockwise rotation by `radians`.
  static FPVector2 Rotate(FPVector2 v, FP radians);
  // Signed angle from a to b in radians, (-Pi, Pi]; 0 when either is zero.
  static FP RadiansSigned(FPVector2 a, FPVector2 b) { return FPMath::Atan2(Cross(a, b), Dot(a, b)); }
  // Unsigned angle between a and b in degrees, [0, 180]: the radians times
  // the FP Rad2Deg (raw 3754936).
  static FP Angle(FPVector2 a, FPVector2 b) { return FPMath::Abs(RadiansSigned(a, b)) * FP::Rad2Deg; }
  // Signed angle from a to b in degrees, counter-clockwise positive.
  static FP SignedAngle(FPVector2 a, FPVector2 b) { return RadiansSigned(a, b) * FP::Rad2Deg; }
  static FPVector2 Lerp(FPVector2 a, FPVector2 b, FP t) { return a + (b - a) * FPMath::Clamp01(t); }
  static FPVector2 ClampMagnitude(FPVector2 v, FP maxLength);
};

void PrintTo(const FPVector2& value, std::ostream* out);

}  // namespace bc::fw
