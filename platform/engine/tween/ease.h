#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::engine::tween {

// The standard easing curves. Back overshoots by 1.70158; Elastic and Back
// leave 0..1 on the way, every curve maps 0 to 0 and 1 to 1.
#define BC_TWEEN_EASE_MEMBERS(X)                                                                   \
  X(Linear, 0) X(InSine, 1) X(OutSine, 2) X(InOutSine, 3) X(InQuad, 4) X(OutQuad, 5)               \
  X(InOutQuad, 6) X(InCubic, 7) X(OutCubic, 8) X(InOutCubic, 9) X(InQuart, 10) X(OutQuart, 11)     \
  X(InOutQuart, 12) X(InQuint, 13) X(OutQuint, 14) X(InOutQuint, 15) X(InExpo, 16) X(OutExpo, 17)  \
  X(InOutExpo, 18) X(InCirc, 19) X(OutCirc, 20) X(InOutCirc, 21) X(InBack, 22) X(OutBack, 23)      \
  X(InOutBack, 24) X(InElastic, 25) X(OutElastic, 26) X(InOutElastic, 27) X(InBounce, 28)          \
  X(OutBounce, 29) X(InOutBounce, 30)
BC_NAMED_ENUM(Ease, std::int32_t, BC_TWEEN_EASE_MEMBERS)
#undef BC_TWEEN_EASE_MEMBERS

// The eased progress for a linear progress `t` in 0..1.
double Evaluate(Ease ease, double t);

}  // namespace bc::engine::tween
