/*
 * Builds the console text of one log event in three steps: a head line, the exception text when
 * there is one, and a JSON object with further fields. The steps append to a single string that is
 * returned whole. Default gives out one shared formatter.
 */
#include "backend/services/io/engine_console_log_formatter.h"

#include <fmt/format.h>

#include "backend/core/log/exception_text.h"

namespace bc::backend {

std::string EngineConsoleLogFormatter::ToString(const LogEvent& logEvent) const {
  // One fmt call: GCC 12's Release build misreads chained string additions as overlapping copies.
  std::string text = fmt::format("[{}] {} | {}\n", core::EnumToString(logEvent.logLayer),
                                 logEvent.category.value_or(""), logEvent.message);
  if (logEvent.exception) {
    text += ExceptionFullText(logEvent.exception);
    text += '\n';
  }
  core::Json details = core::Json::object();
  details["timestamp"] = logEvent.timestamp.ToRoundTripString();
  details["categoryPath"] = logEvent.categoryPath;
  details["loggerHashPath"] = logEvent.loggerHashPath;
  // An absent value becomes a default-made Json, which is null, so the key still appears.
  details["parameters"] = logEvent.parameters.value_or(core::Json());
  details["threadId"] = logEvent.threadId;
  const auto tag = logEvent.CallerTag();
  details["CallerTag"] = tag ? core::Json(*tag) : core::Json();
  // With replace, bytes that are not valid UTF-8 come out as U+FFFD; the strict default would
  // throw in the middle of a log call.
  text += details.dump(2, ' ', false, core::Json::error_handler_t::replace);
  return text;
}

std::shared_ptr<EngineConsoleLogFormatter> EngineConsoleLogFormatter::Default() {
  // Stateless, so one instance serves every run.
  static const auto instance = std::make_shared<EngineConsoleLogFormatter>();
  return instance;
}

}  // namespace bc::backend
