#pragma once

#include "platform/sim_framework/fp/fp.h"

namespace bc::fw {

// Integer-only mathematics on FP. Angles are radians unless a name says
// degrees. Every function is exact to the bit on every device; the accuracy
// against real-number mathematics is pinned by the tests:
// - Sqrt: the nearest raw value (within one unit of the last place);
//   negative input gives 0.
// - Sin, Cos: polynomial on a 32-bit turn phase, within 2 raw units.
// - Atan2: octant reduction and a series, result in (-Pi, Pi], within 2 raw
//   units; Atan2(0, 0) is 0.
struct FPMath {
  static FP Sqrt(FP value);
  static FP Sin(FP radians);
  static FP Cos(FP radians);
  static void SinCos(FP radians, FP& sin, FP& cos);
  static FP Tan(FP radians);
  static FP Atan2(FP y, FP x);
  static FP Atan(FP value) { return Atan2(value, FP::_1); }

  static constexpr FP Abs(FP v) { return v.Raw() < 0 ? -v : v; }
  static constexpr FP Min(FP a, FP b) { return b < a ? b : a; }
  static constexpr FP Max(FP a, FP b) { return a < b ? b : a; }
  static constexpr FP Clamp(FP v, FP min, FP max) { return v < min ? min : (max < v ? max : v); }
  static constexpr FP Clamp01(FP v) { return Clamp(v, FP::_0, FP::_1); }
  static constexpr int Sign(FP v) { return v.Raw() > 0 ? 1 : (v.Raw() < 0 ? -1 : 0); }
  static constexpr FP Floor(FP v) { return FP::FromRaw(v.Raw() & ~(FP::kOneRaw - 1)); }
  static constexpr FP Ceiling(FP v) { return Floor(FP::FromRaw(v.Raw() + FP::kOneRaw - 1)); }
  // Whole part of v + 0.5.
  static constexpr FP Round(FP v) { return Floor(FP::FromRaw(v.Raw() + FP::kOneRaw / 2)); }
  static constexpr int FloorToInt(FP v) { return v.FloorToInt(); }
  static constexpr int CeilToInt(FP v) { return v.CeilToInt(); }
  static constexpr int RoundToInt(FP v) { return v.RoundToInt(); }
  static constexpr FP Lerp(FP a, FP b, FP t) { return a + (b - a) * Clamp01(t); }
  static constexpr FP LerpUnclamped(FP a, FP b, FP t) { return a + (b - a) * t; }
  // Angle brought into (-180, 180] degrees.
  static FP NormalizeAngleDegrees(FP degrees);
  // Angle brought into (-Pi, Pi] radians.
  static FP NormalizeAngleRadians(FP radians);
};

}  // namespace bc::fw
