#pragma once

#include <cstdint>

namespace bc::net {

// Whether a listening socket can be had on 127.0.0.1:`port` right now. The
// probe socket (backlog 1) is closed before the answer returns, so the port
// is free again for whoever asked.
bool IsLoopbackPortAvailable(std::uint16_t port);

// A port of 127.0.0.1 the system reports free now: a socket bound to port 0,
// listening with backlog 1, read and closed. Raises std::system_error when no
// socket can be had.
std::uint16_t GetFreeLoopbackPort();

}  // namespace bc::net
