#pragma once

#include <algorithm>
#include <cmath>

namespace bc::engine {

// Widget fractions (fills, fades) stay within 0..1; a value that is not a
// number (a ratio over a zero maximum) counts as empty rather than poisoning
// what is drawn.
inline float ClampToUnitInterval(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace bc::engine
