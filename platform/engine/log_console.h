#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace bc::engine {

enum class LogSeverity { Log, Warning, Error, Exception };

// The engine object a console entry refers to, or none. Only passed through.
using LogContext = const void*;

struct LogEntry {
  LogSeverity severity = LogSeverity::Log;
  std::string message;
  LogContext context = nullptr;
  // Where the line was written from (file, line, function).
  std::source_location location;
};

// Receives every console entry. Sinks are called outside the console's lock,
// possibly from several threads, in the order they were added.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

using SinkId = std::uint64_t;

// The engine's single log console. It starts with one sink that prints to the
// standard streams; tests swap the sinks for a capture (see capture_sink.h).
class LogConsole {
 public:
  static void Log(std::string_view message, LogContext context = nullptr,
                  std::source_location location = std::source_location::current());
  static void LogWarning(std::string_view message, LogContext context = nullptr,
                         std::source_location location = std::source_location::current());
  static void LogError(std::string_view message, LogContext context = nullptr,
                       std::source_location location = std::source_location::current());
  // One entry "<TypeName>: <message>" of severity Exception.
  static void LogException(const std::exception& error, LogContext context = nullptr,
                           std::source_location location = std::source_location::current());
  static void LogException(std::exception_ptr error, LogContext context = nullptr,
                           std::source_location location = std::source_location::current());
  static void Write(const LogEntry& entry);

  static SinkId AddSink(std::shared_ptr<ILogSink> sink);
  static bool RemoveSink(SinkId id);
  static void RemoveAllSinks();
  // Back to the single printing sink.
  static void RestoreDefaultSinks();
};

// Prints plain entries to stdout and the others to stderr with their severity.
class StandardStreamSink : public ILogSink {
 public:
  void Write(const LogEntry& entry) override;
};

std::string_view SeverityName(LogSeverity severity);

}  // namespace bc::engine
