#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <string_view>

#include "backend/core/log/logger.h"
#include "platform/core/json.h"

namespace bc::backend {

// The static facade: every call logs to the ambient logger (LoggerScope::Current).
class NimLog {
 public:
  static constexpr LogLevel DefaultMinimumLevel = Logger::DefaultMinimumLevel;

  // The installed root, or the default logger while none is installed.
  static std::shared_ptr<ILogger> Root();
  // Installs a new root and answers the previous one.
  static std::shared_ptr<ILogger> ExchangeRootLogger(std::shared_ptr<ILogger> logger);
  static bool IsEnabled(LogLevel level);

  static void Write(LogLevel level, std::string_view message,
                    const std::optional<core::Json>& parameters = std::nullopt, std::exception_ptr exception = nullptr,
                    std::source_location location = std::source_location::current());

#define BC_NIM_LOG_METHOD_(Method)                                                                   \
  static void Method(std::string_view message, const std::optional<core::Json>& parameters = std::nullopt, \
                     std::exception_ptr exception = nullptr,                                          \
                     std::source_location location = std::source_location::current());
  BC_NIM_LOG_METHOD_(Trace)
  BC_NIM_LOG_METHOD_(Debug)
  BC_NIM_LOG_METHOD_(Info)
  BC_NIM_LOG_METHOD_(Warn)
  BC_NIM_LOG_METHOD_(Error)
  BC_NIM_LOG_METHOD_(Fatal)
  BC_NIM_LOG_METHOD_(InternalTrace)
  BC_NIM_LOG_METHOD_(InternalDebug)
  BC_NIM_LOG_METHOD_(InternalInfo)
  BC_NIM_LOG_METHOD_(InternalWarn)
  BC_NIM_LOG_METHOD_(InternalError)
  BC_NIM_LOG_METHOD_(InternalFatal)
#undef BC_NIM_LOG_METHOD_
};

}  // namespace bc::backend
