/*
 * Passes log records on to the engine console, choosing the console method by the record's level.
 * Write takes text that is already formatted, so the formatter held here is only handed out
 * through Formatter(). Default shares one writer among its callers.
 */
#include "backend/services/io/engine_console_log_writer.h"

#include "backend/core/log/lazy_default.h"
#include "platform/core/errors.h"

namespace bc::backend {

EngineConsoleLogWriter::EngineConsoleLogWriter(std::shared_ptr<const ILogFormatter> formatter)
    : formatter_(std::move(formatter)) {
  // Formatter() dereferences this pointer unchecked, so null has to be refused here.
  if (!formatter_) throw core::ArgumentNullException::ForParameter("formatter");
}

void EngineConsoleLogWriter::Write(const std::string& formattedResult, const LogEvent& source) {
  auto& log = console_.Logger();
  // Each call hands on source.location, so the console gets the record's own location rather than
  // this one.
  switch (source.level) {
    case LogLevel::Trace: log.Verbose(formattedResult, nullptr, source.location); break;
    case LogLevel::Debug: log.Debug(formattedResult, nullptr, source.location); break;
    case LogLevel::Info: log.Info(formattedResult, nullptr, source.location); break;
    case LogLevel::Warn: log.Warning(formattedResult, nullptr, source.location); break;
    case LogLevel::Error:
    case LogLevel::Fatal: log.Error(formattedResult, nullptr, source.location); break;
  }
}

std::shared_ptr<EngineConsoleLogWriter> EngineConsoleLogWriter::Default() {
  static LazyDefault<std::shared_ptr<EngineConsoleLogWriter>> instance{
      "backend::EngineConsoleLogWriter::Default",
      [] { return std::make_shared<EngineConsoleLogWriter>(ILogFormatter::Default()); }};
  return instance.Get();
}

}  // namespace bc::backend
