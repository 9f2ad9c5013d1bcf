#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <string>

#include "backend/core/log/log_level.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace bc::backend {

// One written log call, made once and handed to every writer of the logger.
struct LogEvent {
  core::DateTime timestamp;  // UTC, when the record was made
  LogLevel level = LogLevel::Info;
  std::optional<std::string> category;  // the logger's name
  std::string categoryPath;
  std::string loggerHash;
  std::string loggerHashPath;
  std::string message;
  std::optional<core::Json> parameters;  // merged parameters of the logger chain and the call
  std::exception_ptr exception;
  std::int32_t threadId = 0;
  std::optional<std::string> accountId;
  std::optional<std::string> trace;  // no code of this client sets a trace id
  // The call site's file (static storage, as call-site file names are; null
  // when unknown) and line.
  const char* filePath = nullptr;
  std::int32_t lineNumber = 0;
  LogLayer logLayer = LogLayer::Game;
  // The whole call site, for sinks that take it as such (the engine console).
  std::source_location location;

  // "<file name>:<line>" of the call site, none without a file. Equal tags
  // share one text, since the same call sites log again and again.
  std::shared_ptr<const std::string> CallerTag() const;
};

// A small id of the calling thread, handed out in order of first use.
std::int32_t CurrentLogThreadId();

}  // namespace bc::backend
