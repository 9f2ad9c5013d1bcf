#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::backend {

// Levels of the backend's structured logger (not the console facade's flags).
#define BC_BACKEND_LOG_LEVEL(X) \
  X(Trace, 0)                   \
  X(Debug, 1)                   \
  X(Info, 2)                    \
  X(Warn, 3)                    \
  X(Error, 4)                   \
  X(Fatal, 5)
BC_NAMED_ENUM(LogLevel, std::int32_t, BC_BACKEND_LOG_LEVEL)
#undef BC_BACKEND_LOG_LEVEL

// Who wrote a record: the platform's internals or the game.
#define BC_BACKEND_LOG_LAYER(X) \
  X(Nimbrel, 0)                 \
  X(Game, 1)                    \
  X(Microsoft, 2)
BC_NAMED_ENUM(LogLayer, std::int32_t, BC_BACKEND_LOG_LAYER)
#undef BC_BACKEND_LOG_LAYER

}  // namespace bc::backend
