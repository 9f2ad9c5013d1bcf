#pragma once

#include <memory>
#include <string>

#include "backend/core/log/log_writer.h"
#include "support/log/package_loggers.h"

namespace bc::backend {

// Writes records into the engine's log console through its own
// {"Nimbrel.V2", "Client"} package logger, every level enabled: Trace as
// Verbose, Debug, Info, Warn as Warning, Error and Fatal as Error.
class EngineConsoleLogWriter : public ILogWriter {
 public:
  explicit EngineConsoleLogWriter(std::shared_ptr<const ILogFormatter> formatter);

  const ILogFormatter& Formatter() const override { return *formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& formattedResult, const LogEvent& source) override;

  // One writer with the default formatter, made once.
  static std::shared_ptr<EngineConsoleLogWriter> Default();

 private:
  support::EngineConsoleLogWriter console_;
  std::shared_ptr<const ILogFormatter> formatter_;
};

}  // namespace bc::backend
