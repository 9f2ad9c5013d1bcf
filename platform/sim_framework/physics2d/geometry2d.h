#pragma once

#include <optional>

#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "platform/sim_framework/fp/int128.h"

// World-space shapes and the exact tests between them. Every test is integer
// arithmetic on fixed-point raw values; comparisons of squared lengths use a
// 128-bit intermediate so that touching shapes compare exactly.
namespace bc::fw::geometry2d {

struct Aabb {
  FPVector2 Min;
  FPVector2 Max;

  bool Overlaps(const Aabb& o) const { return Min.X <= o.Max.X && o.Min.X <= Max.X && Min.Y <= o.Max.Y && o.Min.Y <= Max.Y; }
};

struct Circle {
  FPVector2 Center;
  FP Radius;
};

// A box by its centre, its half extents along its own axes and those axes
// (unit vectors: AxisX is the box's local x, AxisY its local y).
struct Box {
  FPVector2 Center;
  FPVector2 Extents;
  FPVector2 AxisX;
  FPVector2 AxisY;

  // A box turned counter-clockwise by `rotation` radians.
  static Box Make(FPVector2 center, FPVector2 extents, FP rotation);
  FPVector2 ToLocal(FPVector2 world) const;
  FPVector2 ToWorldDirection(FPVector2 local) const;
};

Aabb BoundsOf(const Circle& c);
Aabb BoundsOf(const Box& b);

// Overlap tests; touching counts as overlapping.
bool Overlaps(const Circle& a, const Circle& b);
bool Overlaps(const Circle& a, const Box& b);
bool Overlaps(const Box& a, const Box& b);

// Squared distance between two points as 128-bit raw units (raw * raw).
Int128 SquaredDistanceRaw(FPVector2 a, FPVector2 b);

// How far a circle reaches into another shape and in which direction it has
// to move to get out. `Normal` points from the other shape towards the circle.
struct Penetration {
  FPVector2 Normal;
  FP Depth;
};
// Inside `slop` of touching also counts, with a depth of zero or below.
std::optional<Penetration> CirclePenetration(const Circle& c, const Circle& other, FP slop);
std::optional<Penetration> CirclePenetration(const Circle& c, const Box& other, FP slop);

// A ray from `Origin` along the unit vector `Direction` for `Length` units.
struct Ray {
  FPVector2 Origin;
  FPVector2 Direction;
  FP Length;
};

struct RayHit {
  FP Distance;
  FPVector2 Point;
  FPVector2 Normal;
};

// First point of the shape on the ray. A ray that starts inside the shape
// hits it at distance 0, at its origin, with the normal against the ray.
std::optional<RayHit> Raycast(const Ray& ray, const Circle& c);
std::optional<RayHit> Raycast(const Ray& ray, const Box& b);

}  // namespace bc::fw::geometry2d
