/*
 * Builds one JSON object from a log record and prints it as text. ToString picks the layout and
 * dumps what ToJsonObject returns; ToJsonObject writes the fixed properties itself and calls the
 * virtual Add steps for the ones a derived formatter may change.
 */
#include "backend/core/log/json_log_formatter.h"

#include <optional>

#include "backend/core/log/exception_text.h"
#include "platform/core/enum_names.h"

namespace bc::backend {
namespace {

// Texts are left out when null or empty.
void AddText(core::Json& object, const char* key, const std::string& value) {
  if (!value.empty()) object[key] = value;
}

void AddText(core::Json& object, const char* key, const std::optional<std::string>& value) {
  if (value) AddText(object, key, *value);
}

}  // namespace

std::string JsonLogFormatter::ToString(const LogEvent& logEvent) const {
  // For dump, -1 means a single line without added blanks, while 2 breaks lines and indents.
  const int indent = formatting_ == Formatting::Indented ? 2 : -1;
  // The false keeps non-ASCII text as it is instead of escaping it. The replace handler matters
  // because dump would otherwise throw on invalid UTF-8.
  return ToJsonObject(logEvent).dump(indent, ' ', false, core::Json::error_handler_t::replace);
}

core::Json JsonLogFormatter::ToJsonObject(const LogEvent& logEvent) const {
  core::Json object = core::Json::object();
  // A value outside the enumeration is written as its number.
  object["logLayer"] = core::EnumToString(logEvent.logLayer);
  object["threadId"] = logEvent.threadId;
  AddText(object, "category", logEvent.category);
  AddText(object, "categoryPath", logEvent.categoryPath);
  AddText(object, "loggerHash", logEvent.loggerHash);
  AddText(object, "loggerHashPath", logEvent.loggerHashPath);
  AddLevel(object, logEvent);
  AddTimestamp(object, logEvent);
  AddMessage(object, logEvent);
  AddException(object, logEvent);
  AddAccountId(object, logEvent);
  AddTraceId(object, logEvent);
  // Parameters stay nested under their own key, so a parameter named "level" cannot overwrite the
  // record's level.
  if (logEvent.parameters) object["parameters"] = *logEvent.parameters;
  if (const auto tag = logEvent.CallerTag()) object["CallerTag"] = *tag;
  return object;
}

void JsonLogFormatter::AddLevel(core::Json& object, const LogEvent& logEvent) const {
  object["level"] = core::EnumToString(logEvent.level);
}

void JsonLogFormatter::AddTimestamp(core::Json& object, const LogEvent& logEvent) const {
  // Records are stamped in UTC.
  object["timestamp"] = logEvent.timestamp.WithKind(core::DateTimeKind::Utc).ToRoundTripString();
}

// A record without a text borrows the exception's message. An error of type IOException saying
// "disk full" then gives "message" as "disk full", while AddException still writes "IOException:
// disk full".
void JsonLogFormatter::AddMessage(core::Json& object, const LogEvent& logEvent) const {
  if (!logEvent.message.empty()) {
    object["message"] = logEvent.message;
  } else if (logEvent.exception) {
    object["message"] = ExceptionMessage(logEvent.exception);
  }
}

void JsonLogFormatter::AddException(core::Json& object, const LogEvent& logEvent) const {
  if (logEvent.exception) object["exception"] = ExceptionFullText(logEvent.exception);
}

void JsonLogFormatter::AddAccountId(core::Json& object, const LogEvent& logEvent) const {
  AddText(object, "accountId", logEvent.accountId);
}

void JsonLogFormatter::AddTraceId(core::Json& object, const LogEvent& logEvent) const {
  AddText(object, "trace", logEvent.trace);
}

}  // namespace bc::backend
