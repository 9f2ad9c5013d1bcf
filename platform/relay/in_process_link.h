#pragma once

#include <memory>
#include <string>

#include "platform/relay/link.h"

namespace bc::relay {

// A server's entry in the process-wide registry of in-process endpoints.
// Dropping it (or calling Shutdown) takes the name back and ends every link
// to it with ServerLogic; after that no frame reaches the handler.
class InProcessEndpoint {
 public:
  virtual ~InProcessEndpoint() = default;
  virtual void Shutdown() = 0;
};

// Registers `handler` under `name`; a name in use is an argument error.
std::unique_ptr<InProcessEndpoint> RegisterInProcessServer(const std::string& name, ServerLinkHandler& handler);

// A link to the server registered under `name`: a frame sent reaches the
// handler at once on the caller's thread; the server's frames wait in the
// link until polled. No such server: the link reports Closed with
// ExceptionOnConnect on the first poll.
std::unique_ptr<ClientLink> ConnectInProcessLink(const std::string& name);

// A link that only reports Closed with `cause` (e.g. a bad endpoint).
std::unique_ptr<ClientLink> ClosedLink(DisconnectCause cause);

}  // namespace bc::relay
