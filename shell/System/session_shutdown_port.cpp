/*
 * Forwards the shutdown of simulation sessions to the implementation held in a shared slot.
 */
#include "shell/System/session_shutdown_port.h"

#include <utility>

#include "shell/System/port_slot.h"

namespace bc::shell {
namespace {

// The slot's default: its completed task lets OnReconnect await the shutdown even when no runner
// was set.
class NoSessions : public ISessionShutdown {
 public:
  async::Task<void> ShutdownAll() override { return async::CompletedTask(); }
};

using Slot = PortSlot<ISessionShutdown, NoSessions>;

}  // namespace

std::shared_ptr<ISessionShutdown> SessionShutdownPort::Get() { return Slot::Get(); }
void SessionShutdownPort::Set(std::shared_ptr<ISessionShutdown> runner) { Slot::Set(std::move(runner)); }
async::Task<void> SessionShutdownPort::ShutdownAll() { return Get()->ShutdownAll(); }

}  // namespace bc::shell
