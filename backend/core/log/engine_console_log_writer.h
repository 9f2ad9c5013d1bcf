#pragma once

#include <memory>
#include <string>

#include "backend/core/log/log_writer.h"

namespace bc::backend {

// The console text of a record: "[<layer>] <category> | <message>", the
// error's text when there is one, then the record's details as indented JSON.
class EngineConsoleLogFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& logEvent) const override;
  static const EngineConsoleLogFormatter& Default();
};

// Writes records through the backend client's package logger into the
// engine's log console, at the console level matching the record's.
class EngineConsoleLogWriter : public ILogWriter {
 public:
  explicit EngineConsoleLogWriter(const ILogFormatter& formatter) : formatter_(formatter) {}
  const ILogFormatter& Formatter() const override { return formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& formattedResult, const LogEvent& source) override;

 private:
  const ILogFormatter& formatter_;
};

}  // namespace bc::backend
