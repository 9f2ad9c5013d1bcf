/*
 * Formats a record for a developer's console by appending to one string: the fixed head first,
 * then the optional caller tag, parameters and error.
 */
#include "backend/core/log/local_console_log_formatter.h"

#include <fmt/format.h>

#include "backend/core/log/exception_text.h"
#include "support/time/time_zones.h"

namespace bc::backend {

std::string LocalConsoleLogFormatter::ToString(const LogEvent& logEvent) const {
  std::string text;
  text.reserve(256);
  text += clock_.Format(support::time::ToLocalFromUtc(logEvent.timestamp));
  // A record without a category leaves its place blank but keeps the separators, as in " | Info |
  // [Game]  | started".
  fmt::format_to(std::back_inserter(text), " | {} | [{}] {} | {}", core::EnumToString(logEvent.level),
                 core::EnumToString(logEvent.logLayer), logEvent.category.value_or(""), logEvent.message);
  if (const auto tag = logEvent.CallerTag()) {
    text += " (";
    text += *tag;
    text += ')';
  }
  if (logEvent.parameters) {
    text += ' ';
    // Indented JSON spans several lines, so one record may take more than one console line.
    text += logEvent.parameters->dump(2, ' ', false, core::Json::error_handler_t::replace);
  }
  if (logEvent.exception) {
    text += '\n';
    text += ExceptionFullText(logEvent.exception);
  }
  return text;
}

std::shared_ptr<LocalConsoleLogFormatter> LocalConsoleLogFormatter::Default() {
  // Stateless, so one instance serves every run.
  static const auto instance = std::make_shared<LocalConsoleLogFormatter>();
  return instance;
}

}  // namespace bc::backend
