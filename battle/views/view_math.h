#pragma once

#include "battle/scene/fixed_point_conversion.h"
#include "platform/engine/scene/vector3.h"
#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::battle {

// Conversions between the simulation's fixed point and the views' floats.
// Only presentation uses them: nothing converted back decides anything.
inline engine::Vector3 ToVector3(fw::FPVector2 v) { return {ToFloat(v.X), ToFloat(v.Y), 0}; }
inline fw::FPVector2 ToFPVector2(const engine::Vector3& v) { return ToFP(v.x, v.y); }

}  // namespace bc::battle
