#pragma once

#include <memory>
#include <string>

#include "backend/core/log/log_event.h"

namespace bc::backend {

// Turns one record into its text.
class ILogFormatter {
 public:
  virtual ~ILogFormatter() = default;
  virtual std::string ToString(const LogEvent& logEvent) const = 0;
};

// Emits formatted records. Writers are called on the logging thread and
// must tolerate calls from several threads.
class ILogWriter {
 public:
  virtual ~ILogWriter() = default;
  virtual const ILogFormatter& Formatter() const = 0;
  void Write(const LogEvent& logEvent) { Write(Formatter().ToString(logEvent), logEvent); }
  virtual void Write(const std::string& formattedResult, const LogEvent& source) = 0;

  // The writer every logger starts with: the engine console.
  static std::shared_ptr<ILogWriter> Default();
};

}  // namespace bc::backend
