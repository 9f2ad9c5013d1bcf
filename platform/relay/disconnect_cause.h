#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::relay {

// Why the relay client lost its server. The values the relay service itself
// reports keep its numbers; the client's own causes take the free ones.
#define BC_RELAY_DISCONNECT_CAUSE(X) \
  X(None, 0)                         \
  X(ExceptionOnConnect, 1)           \
  X(ServerTimeout, 2)                \
  X(ClientTimeout, 3)                \
  X(Exception, 4)                    \
  X(ClientLogic, 5)                  \
  X(NameResolutionFailed, 6)         \
  X(InvalidServerAddress, 7)         \
  X(ServerLogic, 8)                  \
  X(InvalidAuthentication, 9)        \
  X(ServerReasonUnknown, 10)         \
  X(AuthenticationRefused, 11)       \
  X(AuthenticationExpired, 12)       \
  X(InvalidRegion, 13)               \
  X(MaxUsersReached, 14)             \
  X(OperationNotAllowed, 15)         \
  X(OperationLimit, 16)              \
  X(DisconnectMessage, 17)           \
  X(ApplicationQuit, 18)             \
  X(ServiceInactive, 19)
BC_NAMED_ENUM(DisconnectCause, std::int32_t, BC_RELAY_DISCONNECT_CAUSE)
#undef BC_RELAY_DISCONNECT_CAUSE

}  // namespace bc::relay
