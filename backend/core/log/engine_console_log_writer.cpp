/*
 * Turns log records into console text and passes them to the engine through a package logger. The
 * formatter builds the text from the record, and the writer uses the record again for its level
 * and source location. Both defaults are function-local statics, made on first use.
 */
#include "backend/core/log/engine_console_log_writer.h"

#include <fmt/format.h>

#include "platform/core/errors.h"
#include "support/log/package_loggers.h"

namespace bc::backend {
namespace {

struct NimbrelClientLog : support::PackageLog<NimbrelClientLog> {
  static constexpr support::PackageLoggerSpec kSpec{"Nimbrel.V2", "Client", support::doc_links::kBackendClient,
                                                    support::StartLevel::AllAlways};
};

// The error behind an exception_ptr can be read only by rethrowing it. The pointer must not be
// null, which ToString checks before calling.
std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

std::string EngineConsoleLogFormatter::ToString(const LogEvent& logEvent) const {
  // One fmt call: GCC 12's Release build misreads chained string additions as overlapping copies.
  std::string text = fmt::format("[{}] {} | {}\n", core::EnumToString(logEvent.logLayer),
                                 logEvent.category.value_or(""), logEvent.message);
  if (logEvent.exception) text += fmt::format("{}\n", ErrorText(logEvent.exception));
  core::Json details = core::Json::object();
  details["timestamp"] = logEvent.timestamp.ToRoundTripString();
  details["categoryPath"] = logEvent.categoryPath;
  // Missing parameters still get an entry, with a default Json value, so the keys stay the same
  // from record to record.
  details["parameters"] = logEvent.parameters.value_or(core::Json());
  details["threadId"] = logEvent.threadId;
  const auto tag = logEvent.CallerTag();
  details["CallerTag"] = tag ? core::Json(*tag) : core::Json();
  text += details.dump(2);
  return text;
}

const EngineConsoleLogFormatter& EngineConsoleLogFormatter::Default() {
  // Lives until the program ends, so a writer may keep a plain reference to it.
  static const EngineConsoleLogFormatter instance;
  return instance;
}

void EngineConsoleLogWriter::Write(const std::string& formattedResult, const LogEvent& source) {
  // Each call passes the record's own location, so the entry refers to the code that logged and
  // not to this switch.
  auto& log = NimbrelClientLog::Logger();
  switch (source.level) {
    case LogLevel::Trace: log.Verbose(formattedResult, nullptr, source.location); break;
    case LogLevel::Debug: log.Debug(formattedResult, nullptr, source.location); break;
    case LogLevel::Info: log.Info(formattedResult, nullptr, source.location); break;
    case LogLevel::Warn: log.Warning(formattedResult, nullptr, source.location); break;
    case LogLevel::Error:
    // Fatal shares the console's Error level; the formatted text does not name the level, so the
    // two look alike there.
    case LogLevel::Fatal: log.Error(formattedResult, nullptr, source.location); break;
  }
}

std::shared_ptr<ILogWriter> ILogWriter::Default() {
  // The formatter is complete before this static is, so it is also destroyed after it.
  static const auto instance = std::make_shared<EngineConsoleLogWriter>(EngineConsoleLogFormatter::Default());
  return instance;
}

}  // namespace bc::backend
