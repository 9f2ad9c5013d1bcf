#pragma once

#include <iostream>
#include <memory>
#include <ostream>
#include <string>

#include "backend/core/log/log_writer.h"

namespace bc::backend {

// Writes each record as one line: Error and Fatal to the error stream, the
// other levels to the output stream (the process's own unless given).
class ConsoleLogWriter : public ILogWriter {
 public:
  explicit ConsoleLogWriter(std::shared_ptr<const ILogFormatter> formatter, std::ostream& out = std::cout,
                            std::ostream& error = std::cerr);

  const ILogFormatter& Formatter() const override { return *formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& formattedResult, const LogEvent& source) override;

  // A console writer with the default formatter, made once.
  static std::shared_ptr<ConsoleLogWriter> Default();

 protected:
  std::ostream& StreamFor(LogLevel level) const;
  // The line and its break in one write, so that concurrent lines do not mix.
  static void WriteLine(std::ostream& stream, const std::string& text);

 private:
  std::shared_ptr<const ILogFormatter> formatter_;
  std::ostream* out_;
  std::ostream* error_;
};

}  // namespace bc::backend
