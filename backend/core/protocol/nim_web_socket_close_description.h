#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::backend {

// Why the backend connection closed.
#define BC_NIM_WEB_SOCKET_CLOSE_DESCRIPTION(X) \
  X(NetworkError, 0)                           \
  X(NoPingPong, 1)                             \
  X(ClientDisconnect, 2)                       \
  X(ServerMaintenance, 3)                      \
  X(SocketDisposed, 4)                         \
  X(DuplicateLogin, 5)                         \
  X(Kickout, 6)                                \
  X(ServerRevisionChanged, 7)                  \
  X(ConnectionReleased, 8)
BC_NAMED_ENUM(NimWebSocketCloseDescription, std::int32_t, BC_NIM_WEB_SOCKET_CLOSE_DESCRIPTION)
#undef BC_NIM_WEB_SOCKET_CLOSE_DESCRIPTION

}  // namespace bc::backend
