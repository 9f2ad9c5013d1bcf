#pragma once

#include <cstdint>
#include <string>

#include "platform/sim_framework/fp/fp.h"

namespace bc::fw {

enum class LogLevel : std::int32_t { Info = 0, Warning = 1, Error = 2 };

// A side effect that a step asks of the presentation: a haptic pulse, the
// engine's time scale or a log line. Handed over once per (tick, effect).
struct PresentationEffect {
  enum class Kind : std::int32_t { Haptic = 0, TimeScale = 1, Log = 2 };
  Kind EffectKind = Kind::Log;
  std::int32_t Value = 0;  // haptic kind, log level
  FP Scale;                // time scale
  std::string Text;        // log text
  friend bool operator==(const PresentationEffect&, const PresentationEffect&) = default;
};

}  // namespace bc::fw
