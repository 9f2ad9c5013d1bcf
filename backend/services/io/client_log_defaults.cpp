/*
 * Enters a console formatter and a console writer in the process-wide logging defaults, both under
 * kClientLoggingModule and with the same kFirst to kLast range.
 */
#include "backend/services/io/client_log_defaults.h"

#include "backend/core/log/logging_defaults.h"
#include "backend/services/io/engine_console_log_formatter.h"
#include "backend/services/io/engine_console_log_writer.h"

namespace bc::backend {
namespace {

constexpr std::int32_t kFirst = 0;
// A hosted service keeps the core's console writer and formatter.
constexpr std::int32_t kLast = 2147483647;

}  // namespace

void RegisterClientLogDefaults() {
  auto& defaults = LoggingDefaults::Process();
  // One check covers both Adds, since the pair shares the module key; without it a second call
  // would reach them again.
  if (defaults.HasModule(kClientLoggingModule)) return;
  defaults.Add(kClientLoggingModule,
               LoggingDefaultCandidate<ILogFormatter>{"EngineConsoleLogFormatter.Default", kFirst, kLast,
                                                      [] { return EngineConsoleLogFormatter::Default(); }});
  defaults.Add(kClientLoggingModule,
               LoggingDefaultCandidate<ILogWriter>{"EngineConsoleLogWriter.Default", kFirst, kLast,
                                                   [] { return EngineConsoleLogWriter::Default(); }});
}

}  // namespace bc::backend
