/*
 * Provides a three-component fixed-point vector whose arithmetic works per component and inherits
 * FP's rounding, wrapping and division rules. The XY conversions link it to FPVector2.
 */
#pragma once

#include <iosfwd>

#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::fw {

// Three FP components, X, Y, Z in that order.
struct FPVector3 {
  FP X;
  FP Y;
  FP Z;

  constexpr FPVector3() = default;
  constexpr FPVector3(FP x, FP y, FP z) : X(x), Y(y), Z(z) {}
  // Z is left to FP's default, which is 0.
  constexpr explicit FPVector3(FPVector2 xy) : X(xy.X), Y(xy.Y) {}

  static constexpr FPVector3 Zero() { return {}; }
  static constexpr FPVector3 One() { return {FP::_1, FP::_1, FP::_1}; }
  constexpr FPVector2 XY() const { return {X, Y}; }

  friend constexpr FPVector3 operator+(FPVector3 a, FPVector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
  friend constexpr FPVector3 operator-(FPVector3 a, FPVector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
  friend constexpr FPVector3 operator-(FPVector3 a) { return {-a.X, -a.Y, -a.Z}; }
  friend constexpr FPVector3 operator*(FPVector3 a, FP s) { return {a.X * s, a.Y * s, a.Z * s}; }
  friend constexpr FPVector3 operator*(FP s, FPVector3 a) { return a * s; }
  // A zero divisor does not trap: (1, 0, -1) / 0 is (MaxValue, 0, MinValue).
  friend constexpr FPVector3 operator/(FPVector3 a, FP s) { return {a.X / s, a.Y / s, a.Z / s}; }
  friend constexpr bool operator==(FPVector3 a, FPVector3 b) = default;

  static constexpr FP Dot(FPVector3 a, FPVector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
  // Swapping the arguments reverses the direction: X cross Y is (0, 0, 1), Y cross X is (0, 0,
  // -1).
  static constexpr FPVector3 Cross(FPVector3 a, FPVector3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
  }
  FP Magnitude() const;
  // Each square is rounded to FP on its own, so a vector of raw (100, 0, 0) gives 0 here although
  // its Magnitude is raw 100.
  FP SqrMagnitude() const { return Dot(*this, *this); }
  // The zero vector normalises to the zero vector.
  FPVector3 Normalized() const;
  static FP Distance(FPVector3 a, FPVector3 b) { return (a - b).Magnitude(); }
};

void PrintTo(const FPVector3& value, std::ostream* out);

}  // namespace bc::fw
