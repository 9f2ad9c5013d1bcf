#pragma once

#include <cstdint>
#include <exception>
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
  std::string message;
  std::optional<core::Json> parameters;  // merged parameters of the logger chain and the call
  std::exception_ptr exception;
  std::uint64_t threadId = 0;
  std::optional<std::string> accountId;
  std::source_location location;  // the call site
  LogLayer logLayer = LogLayer::Game;

  // "<file name>:<line>" of the call site; none without a file.
  std::optional<std::string> CallerTag() const;
};

}  // namespace bc::backend
