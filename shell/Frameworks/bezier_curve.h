#pragma once

#include "platform/engine/scene/vector3.h"

namespace bc::shell::BezierCurve {

// Points on Bézier curves; `t` is not clamped, so callers may extrapolate.
engine::Vector3 Get(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2, float t);
engine::Vector3 GetBezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                               float t);
engine::Vector3 GetBezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                               const engine::Vector3& p3, float t);

}  // namespace bc::shell::BezierCurve
