/*
 * Turns connection events into calls of the game's handlers on the main thread. Each public method
 * names one handler list and its failure text, and hands both to Raise, which packs them with the
 * event's arguments into a work item. When that item runs, it starts RunHandlers, which awaits the
 * list and logs a failure instead of passing it on.
 */
#include "backend/core/connection/callback_events.h"

#include <exception>
#include <string_view>
#include <utility>

#include "backend/core/log/nim_log.h"
#include "platform/async/executor.h"
#include "platform/async/forget.h"

namespace bc::backend {
namespace {

// A pointer to a member list lets one code path serve lists of different argument types. The list
// itself is read only when the work runs, so a handler added between raising and running is still
// called.
template <typename... Args>
using HandlersOf = AsyncHandlers<Args...> NimbrelCallback::*;

// The parameters are taken by value so that the coroutine owns them after the work item is gone.
// Only failure_text is a view, so it must point to text that lives on, such as the string literals
// passed below.
template <typename... Args>
async::Task<void> RunHandlers(std::shared_ptr<NimbrelCallback> callback, std::shared_ptr<const ILogger> logger,
                              HandlersOf<Args...> handlers, std::string_view failure_text, Args... args) {
  std::exception_ptr failure;
  try {
    auto running = ((*callback).*handlers).Invoke(args...);
    co_await running;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  if (logger) {
    logger->InternalError(failure_text, std::nullopt, failure);
  } else {
    NimLog::InternalError(failure_text, std::nullopt, failure);
  }
}

template <typename... Args>
void Raise(async::MainThreadContext* context, const std::shared_ptr<NimbrelCallback>& callback,
           const std::shared_ptr<const ILogger>& logger, HandlersOf<Args...> handlers, std::string_view failure_text,
           Args... args) {
  if (!callback) return;
  // The captures are copies, so posted work does not depend on the CallbackEvents object that
  // raised it.
  auto work = [callback, logger, handlers, failure_text, args...] {
    async::Forget(RunHandlers<Args...>(callback, logger, handlers, failure_text, args...));
  };
  if (context == nullptr) {
    work();
  } else {
    context->Post(std::move(work));
  }
}

}  // namespace

// The main-thread context is kept as a plain pointer and is not owned, so it has to outlive the
// events raised through it.
CallbackEvents::CallbackEvents(std::shared_ptr<NimbrelCallback> callback, std::shared_ptr<const ILogger> logger)
    : callback_(std::move(callback)), logger_(std::move(logger)), main_thread_(NimbrelCallback::MainThreadContext()) {}

void CallbackEvents::RaiseNotify(std::string payload) const {
  Raise<std::string>(main_thread_, callback_, logger_, &NimbrelCallback::onNotify, "onNotify failed!",
                     std::move(payload));
}

void CallbackEvents::RaiseDisconnect(NimWebSocketCloseDescription reason, bool will_reconnect) const {
  Raise<NimWebSocketCloseDescription, bool>(main_thread_, callback_, logger_, &NimbrelCallback::onDisconnect,
                                            "onDisconnect failed!", reason, will_reconnect);
}

void CallbackEvents::RaiseReconnect(NimbrelErrorCode code) const {
  Raise<NimbrelErrorCode>(main_thread_, callback_, logger_, &NimbrelCallback::onReconnect, "onReconnect failed!", code);
}

}  // namespace bc::backend
