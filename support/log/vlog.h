#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <string_view>

#include "support/log/vlogger.h"

namespace bc::support {

// The static facade over one shared, replaceable logger. Game code writes
// through it; its default logger has no package, so its lines read "VLog|INFO|m".
class VLog {
 public:
  // The shared logger; made (without package information) on first read.
  static std::shared_ptr<IVLogger> Logger();
  // Replaces the shared logger; none means a fresh default on the next read.
  static void SetLogger(std::shared_ptr<IVLogger> logger);

  // The shared logger's options; a logger without options reads as None / 0
  // and ignores changes.
  static LogLevel GetLogLevel();
  static void SetLogLevel(LogLevel level);
  static std::uint32_t GetLogEntryLines();
  static void SetLogEntryLines(std::uint32_t lines);
  static bool IsEnableFlags(LogLevel level);
  static void EnableFlags(LogLevel level);
  static void DisableFlags(LogLevel level);

  static void Log(LogLevel level, std::string_view message, LogContext context = nullptr,
                  std::source_location caller = std::source_location::current());
  static void Verbose(std::string_view message, LogContext context = nullptr,
                      std::source_location caller = std::source_location::current());
  static void Debug(std::string_view message, LogContext context = nullptr,
                    std::source_location caller = std::source_location::current());
  static void Info(std::string_view message, LogContext context = nullptr,
                   std::source_location caller = std::source_location::current());
  static void Warning(std::string_view message, LogContext context = nullptr,
                      std::source_location caller = std::source_location::current());
  static void Error(std::string_view message, LogContext context = nullptr,
                    std::source_location caller = std::source_location::current());

  template <LoggableException E>
  static FatalResult<E&&> Fatal(E&& exception, LogContext context = nullptr,
                                std::source_location caller = std::source_location::current()) {
    return Logger()->Fatal(std::forward<E>(exception), context, caller);
  }
};

}  // namespace bc::support
