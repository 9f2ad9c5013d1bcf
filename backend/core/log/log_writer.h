#pragma once

#include <memory>
#include <string>

#include "backend/core/log/log_event.h"
#include "platform/async/task.h"

namespace bc::backend {

// Turns one record into its text.
class ILogFormatter {
 public:
  virtual ~ILogFormatter() = default;
  virtual std::string ToString(const LogEvent& logEvent) const = 0;

  // The formatter of the default writers, chosen once among the registered
  // defaults (logging_defaults.h); a failed choice fails every later call.
  static std::shared_ptr<ILogFormatter> Default();
};

// How a logger's disposal releases a writer it owns.
enum class LogWriterDisposal { None, Dispose, DisposeAsync };

// Emits formatted records. Writers are called on the logging thread and
// must tolerate calls from several threads.
class ILogWriter {
 public:
  virtual ~ILogWriter() = default;
  virtual const ILogFormatter& Formatter() const = 0;
  void Write(const LogEvent& logEvent) { Write(Formatter().ToString(logEvent), logEvent); }
  virtual void Write(const std::string& formattedResult, const LogEvent& source) = 0;

  // Writers that hold something to release say so here and replace the
  // matching operation; the others are skipped by a logger's disposal.
  virtual LogWriterDisposal Disposal() const { return LogWriterDisposal::None; }
  virtual void Dispose() {}
  virtual async::Task<void> DisposeAsync() { return async::CompletedTask(); }

  // The writer every logger starts with, chosen once like the formatter.
  static std::shared_ptr<ILogWriter> Default();
};

}  // namespace bc::backend
