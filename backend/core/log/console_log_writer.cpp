/*
 * Sends finished text to one of two streams chosen by the record's level, as one flushed line. The
 * streams are held by pointer and not owned, so they must outlive the writer.
 */
#include "backend/core/log/console_log_writer.h"

#include "backend/core/log/lazy_default.h"

namespace bc::backend {

ConsoleLogWriter::ConsoleLogWriter(std::shared_ptr<const ILogFormatter> formatter, std::ostream& out,
                                   std::ostream& error)
    : formatter_(std::move(formatter)), out_(&out), error_(&error) {
  // Checked once here because Formatter() dereferences the pointer without a test.
  if (!formatter_) throw core::ArgumentNullException::ForParameter("formatter");
}

std::ostream& ConsoleLogWriter::StreamFor(LogLevel level) const {
  // Relies on the numeric values of LogLevel rising with severity.
  return static_cast<int>(level) > static_cast<int>(LogLevel::Warn) ? *error_ : *out_;
}

void ConsoleLogWriter::WriteLine(std::ostream& stream, const std::string& text) {
  std::string line;
  line.reserve(text.size() + 1);
  line += text;
  line += '\n';
  stream.write(line.data(), static_cast<std::streamsize>(line.size()));
  // Flushing each line keeps a record from waiting in the stream's buffer.
  stream.flush();
}

void ConsoleLogWriter::Write(const std::string& formattedResult, const LogEvent& source) {
  WriteLine(StreamFor(source.level), formattedResult);
}

std::shared_ptr<ConsoleLogWriter> ConsoleLogWriter::Default() {
  static LazyDefault<std::shared_ptr<ConsoleLogWriter>> instance{
      "backend::ConsoleLogWriter::Default", [] { return std::make_shared<ConsoleLogWriter>(ILogFormatter::Default()); }};
  return instance.Get();
}

}  // namespace bc::backend
