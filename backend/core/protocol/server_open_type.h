#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::backend {

// The server status of one app version on one mobile platform.
#define BC_SERVER_OPEN_TYPE(X) \
  X(Open, 1)                   \
  X(Close, 2)                  \
  X(InternalOpen, 3)           \
  X(PreClose, 4)
BC_NAMED_ENUM(ServerOpenType, std::int32_t, BC_SERVER_OPEN_TYPE)
#undef BC_SERVER_OPEN_TYPE

}  // namespace bc::backend
