#pragma once

#include <cstdint>
#include <string_view>

#include "platform/sim_framework/ecs/presentation_effect.h"
#include "platform/sim_framework/fp/fp.h"

namespace bc::fw {

class Frame;

// Where the presentation side effects of a step go (haptics, the engine's
// time scale, log lines). Each effect arrives once per (tick, effect), even
// when re-simulation repeats it; one that first appears in a
// re-simulation arrives then.
class PresentationSink {
 public:
  virtual ~PresentationSink() = default;
  virtual void OnHaptic(const Frame&, std::int32_t /*kind*/) {}
  virtual void OnTimeScale(const Frame&, FP /*scale*/) {}
  virtual void OnLog(const Frame&, LogLevel /*level*/, std::string_view /*text*/) {}
};

}  // namespace bc::fw
