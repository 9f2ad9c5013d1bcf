#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

// Reads the description text of a server's close frame: a member name, or a
// decimal number (kept even when no member has it); none otherwise.
inline std::optional<NimWebSocketCloseDescription> TryParseCloseDescription(std::string_view text) {
  if (auto named = core::EnumFromName<NimWebSocketCloseDescription>(text)) return named;
  if (auto number = core::detail::ParseInteger<std::int32_t>(text)) {
    return static_cast<NimWebSocketCloseDescription>(*number);
  }
  return std::nullopt;
}

}  // namespace bc::backend
