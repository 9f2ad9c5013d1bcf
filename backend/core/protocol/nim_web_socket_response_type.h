#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::backend {

// What an incoming envelope carries: the answer to the oldest waiting call,
// a server push, or the answer to a ping. Other values are ignored.
#define BC_NIM_WEB_SOCKET_RESPONSE_TYPE(X) \
  X(RpcResponse, 0)                        \
  X(Notify, 1)                             \
  X(Pong, 2)
BC_NAMED_ENUM(NimWebSocketResponseType, std::int32_t, BC_NIM_WEB_SOCKET_RESPONSE_TYPE)
#undef BC_NIM_WEB_SOCKET_RESPONSE_TYPE

}  // namespace bc::backend
