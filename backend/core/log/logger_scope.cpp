/*
 * Routes the static log calls through two pieces of shared state: an ambient logger held per
 * asynchronous flow and a process-wide root behind a lock. A call goes to the ambient logger if a
 * scope has set one, else to the installed root, else to the default logger. A scope saves the
 * previous ambient value when it opens and puts it back when it closes.
 */
#include "backend/core/log/logger_scope.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "backend/core/log/nim_log.h"
#include "platform/async/async_local.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

async::AsyncLocal<std::shared_ptr<ILogger>>& Ambient() {
  static async::AsyncLocal<std::shared_ptr<ILogger>> ambient;
  return ambient;
}

struct RootSlot {
  std::mutex mutex;
  std::shared_ptr<ILogger> root;
};

// The reset is registered on the slot's first use and empties it, so the next lookup falls back to
// the default logger.
RootSlot& RootSlotInstance() {
  static RootSlot slot;
  static const core::StaticReset reset{"backend::NimLog::Root", [] {
                                         std::lock_guard lock(slot.mutex);
                                         slot.root.reset();
                                       }};
  return slot;
}

}  // namespace

std::shared_ptr<ILogger> NimLog::Root() {
  auto& slot = RootSlotInstance();
  std::lock_guard lock(slot.mutex);
  return slot.root ? slot.root : Logger::Default();
}

std::shared_ptr<ILogger> NimLog::ExchangeRootLogger(std::shared_ptr<ILogger> logger) {
  auto& slot = RootSlotInstance();
  std::lock_guard lock(slot.mutex);
  // A null logger is accepted and uninstalls the root. Swapping under the lock means that
  // concurrent exchanges each get exactly the logger they displaced.
  auto previous = std::exchange(slot.root, std::move(logger));
  return previous ? previous : Logger::Default();
}

std::shared_ptr<ILogger> LoggerScope::Current() {
  // Both tests are needed: the flow may hold no value at all, or hold a null logger, and either
  // way the root answers.
  if (auto ambient = Ambient().Get(); ambient && *ambient) return *ambient;
  return NimLog::Root();
}

LoggerScope LoggerScope::Create(std::optional<std::string> name, std::optional<core::Json> parameters) {
  return LoggerScope(Current()->CreateChild(std::move(name), std::move(parameters)));
}

LoggerScope LoggerScope::Create(std::shared_ptr<ILogger> logger, std::optional<core::Json> parameters) {
  if (!logger) throw core::ArgumentNullException::ForParameter("logger");
  // A JSON null carries no parameters, as it does for the builder and the merge.
  if (parameters && !parameters->is_null()) {
    return LoggerScope(logger->CreateChild(std::nullopt, std::move(parameters)));
  }
  return LoggerScope(std::move(logger));
}

// The previous value is read in the initializer list, before the body overwrites it.
LoggerScope::LoggerScope(std::shared_ptr<ILogger> logger) : logger_(std::move(logger)), previous_(Ambient().Get()) {
  Ambient().Set(logger_);
  open_ = true;
}

// Hands over the duty to restore: the moved-from scope is marked closed, so its destructor leaves
// the ambient logger alone.
LoggerScope::LoggerScope(LoggerScope&& other) noexcept
    : logger_(std::move(other.logger_)), previous_(std::move(other.previous_)), open_(std::exchange(other.open_, false)) {}

void LoggerScope::Dispose() {
  if (!open_) return;
  open_ = false;
  // With A opened and then B, closing B sets A again and closing A clears the value. Closing A
  // first would let B put A back afterwards.
  if (previous_) {
    Ambient().Set(*previous_);
  } else {
    Ambient().Clear();
  }
}

bool NimLog::IsEnabled(LogLevel level) { return LoggerScope::Current()->IsEnabled(level); }

void NimLog::Write(LogLevel level, std::string_view message, const std::optional<core::Json>& parameters,
                   std::exception_ptr exception, std::source_location location) {
  // The location is passed on explicitly; left to a default argument here, it would name this line
  // instead of the caller's.
  LoggerScope::Current()->WriteLogEvent(LogLayer::Game, level, message, parameters, std::move(exception), location);
}

#define BC_NIM_LOG_DEFINE_(Method, Layer, Level)                                                       \
  void NimLog::Method(std::string_view message, const std::optional<core::Json>& parameters,          \
                      std::exception_ptr exception, std::source_location location) {                   \
    LoggerScope::Current()->WriteLogEvent(LogLayer::Layer, LogLevel::Level, message, parameters,       \
                                          std::move(exception), location);                             \
  }
BC_NIM_LOG_DEFINE_(Trace, Game, Trace)
BC_NIM_LOG_DEFINE_(Debug, Game, Debug)
BC_NIM_LOG_DEFINE_(Info, Game, Info)
BC_NIM_LOG_DEFINE_(Warn, Game, Warn)
BC_NIM_LOG_DEFINE_(Error, Game, Error)
BC_NIM_LOG_DEFINE_(Fatal, Game, Fatal)
BC_NIM_LOG_DEFINE_(InternalTrace, Nimbrel, Trace)
BC_NIM_LOG_DEFINE_(InternalDebug, Nimbrel, Debug)
BC_NIM_LOG_DEFINE_(InternalInfo, Nimbrel, Info)
BC_NIM_LOG_DEFINE_(InternalWarn, Nimbrel, Warn)
BC_NIM_LOG_DEFINE_(InternalError, Nimbrel, Error)
BC_NIM_LOG_DEFINE_(InternalFatal, Nimbrel, Fatal)
#undef BC_NIM_LOG_DEFINE_

}  // namespace bc::backend
