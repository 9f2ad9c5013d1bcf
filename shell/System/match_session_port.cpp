#include "shell/System/match_session_port.h"

#include <utility>

#include "platform/core/statics.h"

namespace bc::shell {
namespace {

class NoMatchSession : public IMatchSession {
 public:
  async::Task<void> DisconnectAsync() override { return async::CompletedTask(); }
};

std::shared_ptr<IMatchSession>& Current() {
  static std::shared_ptr<IMatchSession> session = std::make_shared<NoMatchSession>();
  static const core::StaticReset reset{"shell::NoMatchSession", [] { Current() = std::make_shared<NoMatchSession>(); }};
  return session;
}

}  // namespace

std::shared_ptr<IMatchSession> MatchSessionPort::Get() { return Current(); }

void MatchSessionPort::Set(std::shared_ptr<IMatchSession> session) {
  Current() = session ? std::move(session) : std::make_shared<NoMatchSession>();
}

async::Task<void> MatchSessionPort::DisconnectAsync() { return Get()->DisconnectAsync(); }

}  // namespace bc::shell
