/*
 * Computes bounds, overlaps, penetrations and ray hits for circles and boxes in fixed point. A
 * circle or ray tested against a box is first brought into the box's local frame, where the box is
 * axis aligned, and the resulting normal is turned back to world space. Circle overlaps compare
 * squared raw lengths, so a rounded square root never decides whether shapes touch.
 */
#include "platform/sim_framework/physics2d/geometry2d.h"

#include <algorithm>
#include <utility>

#include "platform/sim_framework/fp/fp_math.h"

namespace bc::fw::geometry2d {
namespace {

// Bounds are grown by a few raw units so that the rounding of a rotated
// box's axes can never make the bounds reject what the exact test accepts.
constexpr int64_t kBoundsMarginRaw = 4;

int64_t RawOf(FP v) { return v.Raw(); }
FP FromRaw(int64_t raw) { return FP::FromRaw(raw); }
// Widened before the multiplication: a raw value of 2^40 squares to 2^80, which 64 bits cannot
// hold.
Int128 Sq(int64_t raw) { return static_cast<Int128>(raw) * raw; }

constexpr auto Dot = FPVector2::Dot;
constexpr auto Abs = FPMath::Abs;
constexpr auto Clamp = FPMath::Clamp;

FPVector2 Grow(FPVector2 v, int64_t raw) { return {FromRaw(RawOf(v.X) + raw), FromRaw(RawOf(v.Y) + raw)}; }

Int128 SquaredLengthRaw(FPVector2 v) { return Sq(RawOf(v.X)) + Sq(RawOf(v.Y)); }

FP LengthOf(FPVector2 v) { return v.Magnitude(); }

FPVector2 DivideBy(FPVector2 v, FP length) { return {v.X / length, v.Y / length}; }

}  // namespace

Box Box::Make(FPVector2 center, FPVector2 extents, FP rotation) {
  FP s;
  FP c;
  FPMath::SinCos(rotation, s, c);
  // The second axis is the first after a quarter turn; rotation 0 gives (1, 0) and (0, 1).
  return Box{center, extents, {c, s}, {-s, c}};
}

// Projecting onto the axes undoes the rotation without an inverse, which holds only while the axes
// are perpendicular unit vectors.
FPVector2 Box::ToLocal(FPVector2 world) const {
  FPVector2 d = world - Center;
  return {Dot(d, AxisX), Dot(d, AxisY)};
}

// Leaves Center out, so it suits normals and directions, not points.
FPVector2 Box::ToWorldDirection(FPVector2 local) const {
  return {AxisX.X * local.X + AxisY.X * local.Y, AxisX.Y * local.X + AxisY.Y * local.Y};
}

Aabb BoundsOf(const Circle& c) {
  FPVector2 r{c.Radius, c.Radius};
  return {Grow(c.Center - r, -kBoundsMarginRaw), Grow(c.Center + r, kBoundsMarginRaw)};
}

Aabb BoundsOf(const Box& b) {
  // Half the box's shadow on each world axis. Extents (2, 1) after a quarter turn have axes (0, 1)
  // and (-1, 0), which gives half sizes 1 and 2.
  FPVector2 half{Abs(b.AxisX.X) * b.Extents.X + Abs(b.AxisY.X) * b.Extents.Y,
                 Abs(b.AxisX.Y) * b.Extents.X + Abs(b.AxisY.Y) * b.Extents.Y};
  return {Grow(b.Center - half, -kBoundsMarginRaw), Grow(b.Center + half, kBoundsMarginRaw)};
}

Int128 SquaredDistanceRaw(FPVector2 a, FPVector2 b) { return SquaredLengthRaw(a - b); }

bool Overlaps(const Circle& a, const Circle& b) {
  return SquaredDistanceRaw(a.Center, b.Center) <= Sq(RawOf(a.Radius + b.Radius));
}

bool Overlaps(const Circle& a, const Box& b) {
  FPVector2 local = b.ToLocal(a.Center);
  // Clamping gives the box point nearest to the centre, or the centre itself when it is inside,
  // where the distance is zero. With extents (2, 1) and a centre at (5, 0) the nearest point is
  // (2, 0), so a radius of 3 just touches.
  FPVector2 nearest{Clamp(local.X, -b.Extents.X, b.Extents.X), Clamp(local.Y, -b.Extents.Y, b.Extents.Y)};
  return SquaredDistanceRaw(local, nearest) <= Sq(RawOf(a.Radius));
}

bool Overlaps(const Box& a, const Box& b) {
  // Separating axes: the two axes of each box.
  FPVector2 d = b.Center - a.Center;
  const FPVector2 axes[4] = {a.AxisX, a.AxisY, b.AxisX, b.AxisY};
  for (const FPVector2& axis : axes) {
    // ra and rb are the half lengths of the boxes' shadows on this axis. If the centres lie
    // further apart than their sum on a single axis, the boxes are disjoint.
    FP ra = a.Extents.X * Abs(Dot(a.AxisX, axis)) + a.Extents.Y * Abs(Dot(a.AxisY, axis));
    FP rb = b.Extents.X * Abs(Dot(b.AxisX, axis)) + b.Extents.Y * Abs(Dot(b.AxisY, axis));
    if (Abs(Dot(d, axis)) > ra + rb) return false;
  }
  return true;
}

std::optional<Penetration> CirclePenetration(const Circle& c, const Circle& other, FP slop) {
  FPVector2 d = c.Center - other.Center;
  FP reach = c.Radius + other.Radius;
  if (SquaredLengthRaw(d) > Sq(RawOf(reach + slop))) return std::nullopt;
  FP distance = LengthOf(d);
  // Coincident centres: any direction separates them; up is the fixed choice.
  FPVector2 normal = distance > FP::_0 ? DivideBy(d, distance) : FPVector2{FP::_0, FP::_1};
  // Negative within the slop: radii 1 and 1 with centres 2.25 apart and a slop of 0.25 give a
  // depth of -0.25.
  return Penetration{normal, reach - distance};
}

std::optional<Penetration> CirclePenetration(const Circle& c, const Box& other, FP slop) {
  FPVector2 local = other.ToLocal(c.Center);
  FP ex = other.Extents.X;
  FP ey = other.Extents.Y;
  if (Abs(local.X) <= ex && Abs(local.Y) <= ey) {
    // The centre is inside: leave by the nearest face.
    FP gapX = ex - Abs(local.X);
    FP gapY = ey - Abs(local.Y);
    // Equal gaps go to the x face, and a centre exactly on an axis leaves on the positive side, so
    // the choice is fixed.
    FPVector2 n = gapX <= gapY ? FPVector2{local.X < FP::_0 ? -FP::_1 : FP::_1, FP::_0}
                               : FPVector2{FP::_0, local.Y < FP::_0 ? -FP::_1 : FP::_1};
    // The whole circle has to clear the face: extents (2, 1), centre (1.5, 0) and radius 1 give a
    // depth of 1.5, which moves the centre to x = 3.
    return Penetration{other.ToWorldDirection(n), c.Radius + std::min(gapX, gapY)};
  }
  FPVector2 nearest{Clamp(local.X, -ex, ex), Clamp(local.Y, -ey, ey)};
  FPVector2 d = local - nearest;
  if (SquaredLengthRaw(d) > Sq(RawOf(c.Radius + slop))) return std::nullopt;
  // The centre lies outside the box here, so d has a nonzero component.
  FP distance = LengthOf(d);
  FPVector2 n = DivideBy(d, distance);
  return Penetration{other.ToWorldDirection(n), c.Radius - distance};
}

std::optional<RayHit> Raycast(const Ray& ray, const Circle& c) {
  if (SquaredDistanceRaw(ray.Origin, c.Center) <= Sq(RawOf(c.Radius))) {
    return RayHit{FP::_0, ray.Origin, -ray.Direction};
  }
  FPVector2 m = ray.Origin - c.Center;
  FP b = Dot(m, ray.Direction);
  if (b > FP::_0) return std::nullopt;  // outside and pointing away
  // With a unit direction the hits solve t*t + 2*b*t + cc = 0, and the smaller root is the entry.
  // From (-5, 0) along (1, 0) to a unit circle at the origin, b = -5, cc = 24, disc = 1 and t = 4.
  FP cc = Dot(m, m) - c.Radius * c.Radius;
  FP disc = b * b - cc;
  if (disc < FP::_0) return std::nullopt;
  FP t = -b - FPMath::Sqrt(disc);
  if (t < FP::_0) t = FP::_0;
  if (t > ray.Length) return std::nullopt;
  FPVector2 point = ray.Origin + ray.Direction * t;
  FPVector2 out = point - c.Center;
  FP len = LengthOf(out);
  FPVector2 normal = len > FP::_0 ? DivideBy(out, len) : -ray.Direction;
  return RayHit{t, point, normal};
}

std::optional<RayHit> Raycast(const Ray& ray, const Box& b) {
  FPVector2 lo = b.ToLocal(ray.Origin);
  if (Abs(lo.X) <= b.Extents.X && Abs(lo.Y) <= b.Extents.Y) {
    return RayHit{FP::_0, ray.Origin, -ray.Direction};
  }
  FPVector2 ld{Dot(ray.Direction, b.AxisX), Dot(ray.Direction, b.AxisY)};
  const FP origin[2] = {lo.X, lo.Y};
  const FP dir[2] = {ld.X, ld.Y};
  const FP ext[2] = {b.Extents.X, b.Extents.Y};
  // The first axis that is not parallel must set tEnter even when its t1 is negative. Starting
  // from 0 without this flag would hide a box behind the ray.
  bool entered = false;
  FP tEnter = FP::_0;
  FP tExit = ray.Length;
  FPVector2 normal{};
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to these two faces: the ray stays between them for its whole length or never gets
    // there.
    if (dir[axis] == FP::_0) {
      if (Abs(origin[axis]) > ext[axis]) return std::nullopt;
      continue;
    }
    FP t1 = (-ext[axis] - origin[axis]) / dir[axis];
    FP t2 = (ext[axis] - origin[axis]) / dir[axis];
    if (t1 > t2) std::swap(t1, t2);
    // The latest entry counts, as the ray is inside only once it has passed both pairs of faces.
    // On a tie the x normal stays.
    if (!entered || t1 > tEnter) {
      entered = true;
      tEnter = t1;
      FP side = dir[axis] > FP::_0 ? -FP::_1 : FP::_1;
      normal = axis == 0 ? FPVector2{side, FP::_0} : FPVector2{FP::_0, side};
    }
    if (t2 < tExit) tExit = t2;
  }
  // An entry after the exit means that the ray passes a corner without touching the box.
  if (!entered || tEnter < FP::_0 || tEnter > ray.Length || tEnter > tExit) return std::nullopt;
  return RayHit{tEnter, ray.Origin + ray.Direction * tEnter, b.ToWorldDirection(normal)};
}

}  // namespace bc::fw::geometry2d
