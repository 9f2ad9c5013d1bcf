/*
 * Forwards disconnect requests to the relay session held in a shared slot, which always holds an
 * implementation.
 */
#include "shell/System/match_session_port.h"

#include <utility>

#include "shell/System/port_slot.h"

namespace bc::shell {
namespace {

// The slot's default: its task is already complete, so JoinRoomErrorHandle can await a disconnect
// without checking for a session.
class NoMatchSession : public IMatchSession {
 public:
  async::Task<void> DisconnectAsync() override { return async::CompletedTask(); }
};

using Slot = PortSlot<IMatchSession, NoMatchSession>;

}  // namespace

std::shared_ptr<IMatchSession> MatchSessionPort::Get() { return Slot::Get(); }
void MatchSessionPort::Set(std::shared_ptr<IMatchSession> session) { Slot::Set(std::move(session)); }
async::Task<void> MatchSessionPort::DisconnectAsync() { return Get()->DisconnectAsync(); }

}  // namespace bc::shell
