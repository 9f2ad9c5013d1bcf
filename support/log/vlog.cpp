/*
 * Forwards static log calls to one shared logger. Each forwarded call takes its own shared_ptr
 * from Logger under the mutex and uses it after the lock is released, so a slow logger does not
 * hold up other threads here, and a logger replaced meanwhile lives until the call ends. Options
 * are reached by a cast that may fail.
 */
#include "support/log/vlog.h"

#include <mutex>

#include "platform/core/statics.h"
#include "support/log/vlog_impl.h"

namespace bc::support {
namespace {

struct Shared {
  std::mutex mutex;
  std::shared_ptr<IVLogger> logger;
};

Shared& GetShared() {
  static Shared shared;
  // Clears the logger without building a new one; the next Logger call makes a default, so earlier
  // level changes are gone.
  static core::StaticReset reset{"support.VLog", [] { VLog::SetLogger(nullptr); }};
  return shared;
}

// Null when the logger's class does not also implement IVLogOptions. The raw pointer owns nothing,
// so the caller must hold its shared_ptr while using it.
IVLogOptions* Options(const std::shared_ptr<IVLogger>& logger) { return dynamic_cast<IVLogOptions*>(logger.get()); }

}  // namespace

std::shared_ptr<IVLogger> VLog::Logger() {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  if (!shared.logger) shared.logger = std::make_shared<VLogImpl>();
  return shared.logger;
}

void VLog::SetLogger(std::shared_ptr<IVLogger> logger) {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  shared.logger = std::move(logger);
}

LogLevel VLog::GetLogLevel() {
  const auto logger = Logger();
  auto* options = Options(logger);
  // None can therefore mean a logger without options or a mask with no level.
  return options ? options->GetLogLevel() : LogLevel::None;
}

void VLog::SetLogLevel(LogLevel level) {
  const auto logger = Logger();
  if (auto* options = Options(logger)) options->SetLogLevel(level);
}

std::uint32_t VLog::GetLogEntryLines() {
  const auto logger = Logger();
  auto* options = Options(logger);
  return options ? options->GetLogEntryLines() : 0;
}

void VLog::SetLogEntryLines(std::uint32_t lines) {
  const auto logger = Logger();
  if (auto* options = Options(logger)) options->SetLogEntryLines(lines);
}

bool VLog::IsEnableFlags(LogLevel level) {
  const auto logger = Logger();
  auto* options = Options(logger);
  return options != nullptr && options->IsEnableFlags(level);
}

void VLog::EnableFlags(LogLevel level) {
  const auto logger = Logger();
  // Changes the present logger only; one set later with SetLogger brings its own mask.
  if (auto* options = Options(logger)) options->EnableFlags(level);
}

void VLog::DisableFlags(LogLevel level) {
  const auto logger = Logger();
  if (auto* options = Options(logger)) options->DisableFlags(level);
}

void VLog::Log(LogLevel level, std::string_view message, LogContext context, std::source_location caller) {
  // The temporary shared_ptr lives to the end of this statement, which covers the whole call.
  Logger()->Log(level, message, context, caller);
}
void VLog::Verbose(std::string_view message, LogContext context, std::source_location caller) {
  Logger()->Verbose(message, context, caller);
}
void VLog::Debug(std::string_view message, LogContext context, std::source_location caller) {
  Logger()->Debug(message, context, caller);
}
void VLog::Info(std::string_view message, LogContext context, std::source_location caller) {
  Logger()->Info(message, context, caller);
}
void VLog::Warning(std::string_view message, LogContext context, std::source_location caller) {
  Logger()->Warning(message, context, caller);
}
void VLog::Error(std::string_view message, LogContext context, std::source_location caller) {
  Logger()->Error(message, context, caller);
}

}  // namespace bc::support
