#pragma once

#include "platform/sim_framework/fp/fp.h"

namespace bc::battle {

// A simulation value for drawing only; nothing decided on it goes back.
inline float ToFloat(fw::FP value) { return static_cast<float>(static_cast<double>(value.Raw()) / fw::FP::kOneRaw); }

}  // namespace bc::battle
