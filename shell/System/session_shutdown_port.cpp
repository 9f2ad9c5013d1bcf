#include "shell/System/session_shutdown_port.h"

#include <utility>

#include "platform/core/statics.h"

namespace bc::shell {
namespace {

class NoSessions : public ISessionShutdown {
 public:
  async::Task<void> ShutdownAll() override { return async::CompletedTask(); }
};

std::shared_ptr<ISessionShutdown>& Current() {
  static std::shared_ptr<ISessionShutdown> runner = std::make_shared<NoSessions>();
  static const core::StaticReset reset{"shell::NoSessions", [] { Current() = std::make_shared<NoSessions>(); }};
  return runner;
}

}  // namespace

std::shared_ptr<ISessionShutdown> SessionShutdownPort::Get() { return Current(); }

void SessionShutdownPort::Set(std::shared_ptr<ISessionShutdown> runner) {
  Current() = runner ? std::move(runner) : std::make_shared<NoSessions>();
}

async::Task<void> SessionShutdownPort::ShutdownAll() { return Get()->ShutdownAll(); }

}  // namespace bc::shell
