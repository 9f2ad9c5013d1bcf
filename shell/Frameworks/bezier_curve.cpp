/*
 * Evaluates quadratic and cubic curves as weighted sums of their control points, with one shared
 * helper doing the arithmetic.
 */
#include "shell/Frameworks/bezier_curve.h"

namespace bc::shell::BezierCurve {
namespace {

// w0·p0 + w1·p1 + w2·p2 + w3·p3, component by component.
engine::Vector3 Weighted(const engine::Vector3& p0, float w0, const engine::Vector3& p1, float w1,
                         const engine::Vector3& p2, float w2, const engine::Vector3& p3 = {}, float w3 = 0) {
  // The defaulted p3 with weight 0 adds nothing, which lets the three-point curve use the same
  // sum.
  return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y,
          w0 * p0.z + w1 * p1.z + w2 * p2.z + w3 * p3.z};
}

}  // namespace

engine::Vector3 Get(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2, float t) {
  const float u = 1 - t;
  // The weights add up to 1 for any t: 0.25, 0.5, 0.25 at t = 0.5, and 1, -4, 4 at t = 2.
  return Weighted(p0, u * u, p1, 2 * u * t, p2, t * t);
}

engine::Vector3 GetBezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                               float t) {
  return Get(p0, p1, p2, t);
}

engine::Vector3 GetBezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                               const engine::Vector3& p3, float t) {
  const float u = 1 - t;
  // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
  return Weighted(p0, u * u * u, p1, 3 * u * u * t, p2, 3 * u * t * t, p3, t * t * t);
}

}  // namespace bc::shell::BezierCurve
