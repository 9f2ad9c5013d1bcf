#pragma once

#include <cstdint>

namespace bc::net {

// Whether a listening TCP socket can be had on 127.0.0.1:`port` right now:
// binds, listens with backlog 1 and always closes again before answering.
bool IsLoopbackPortAvailable(std::uint16_t port);

// A port the system picks as free on 127.0.0.1 (bind to port 0, listen with
// backlog 1, read the port, close). Raises boost::system::system_error when no
// socket can be had at all.
std::uint16_t PickFreeLoopbackPort();

}  // namespace bc::net
