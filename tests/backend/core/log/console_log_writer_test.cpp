/*
 * Checks to which stream the console writers send a line and how the local one colours it. Both
 * take a formatter and two streams, so the tests pass string streams and read back the exact
 * bytes. The local writer puts an escape before the line and a reset after it, and its colour
 * scope must end even when the write in between throws.
 */
#include "backend/core/log/console_log_writer.h"

#include <gtest/gtest.h>

#include <ios>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "backend/core/log/local_console_log_writer.h"

namespace bc::backend {
namespace {

// Gives the bare message, so the expected output doesn't depend on how time or level are
// formatted.
class MessageFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& e) const override { return e.message; }
};

LogEvent Record(LogLevel level, std::string message = "line") {
  LogEvent record;
  record.level = level;
  record.message = std::move(message);
  return record;
}

TEST(ConsoleLogWriter, ErrorLevelsGoToTheErrorStream) {
  struct Case {
    LogLevel level;
    bool toError;
  };
  const std::vector<Case> cases = {{LogLevel::Trace, false}, {LogLevel::Debug, false}, {LogLevel::Info, false},
                                   {LogLevel::Warn, false},  {LogLevel::Error, true},  {LogLevel::Fatal, true}};
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream error;
    ConsoleLogWriter writer(std::make_shared<MessageFormatter>(), out, error);
    writer.Write(Record(c.level));
    // The line end comes from the writer, since the formatter adds none.
    EXPECT_EQ((c.toError ? error : out).str(), "line\n") << core::EnumToString(c.level);
    EXPECT_EQ((c.toError ? out : error).str(), "") << core::EnumToString(c.level);
  }
}

TEST(LocalConsoleLogWriter, EachLevelInItsColourAndBackAfterTheLine) {
  // Selects the terminal's default foreground. It follows the line end, and Info lines, which have
  // no colour, go without it.
  const std::string reset = "\x1b[39m";
  struct Case {
    LogLevel level;
    std::string line;
  };
  const std::vector<Case> cases = {
      {LogLevel::Trace, "\x1b[94mline\n" + reset}, {LogLevel::Debug, "\x1b[90mline\n" + reset},
      {LogLevel::Info, "line\n"},                  {LogLevel::Warn, "\x1b[93mline\n" + reset},
      {LogLevel::Error, "\x1b[91mline\n" + reset}, {LogLevel::Fatal, "\x1b[31mline\n" + reset},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream error;
    LocalConsoleLogWriter writer(std::make_shared<MessageFormatter>(), out, error);
    writer.Write(Record(c.level));
    // Which stream is used doesn't matter here, so both are joined; one of them is empty.
    EXPECT_EQ(out.str() + error.str(), c.line) << core::EnumToString(c.level);
    EXPECT_EQ(LocalConsoleLogWriter::ForegroundColorScope::Current(), std::nullopt);
  }
}

// Accepts the colour escape, then fails the line itself.
class FailingAfterEscapeBuffer : public std::streambuf {
 protected:
  // Answering the full count tells the stream that the escape was written, though it is dropped.
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (std::string(text, static_cast<std::size_t>(count)).find("line") != std::string::npos) {
      throw std::runtime_error("console gone");
    }
    return count;
  }
};

TEST(LocalConsoleLogWriter, AFailedWriteStillRestoresTheColourAndTheLock) {
  FailingAfterEscapeBuffer failing;
  std::ostream broken(&failing);
  // An ostream catches what its buffer throws and only sets badbit. With badbit in the mask it
  // rethrows, so the failure reaches the writer.
  broken.exceptions(std::ios::badbit);
  std::ostringstream out;
  // Only the error stream is broken, so an Error line fails while the Warn line below can still be
  // written.
  LocalConsoleLogWriter failingWriter(std::make_shared<MessageFormatter>(), out, broken);
  EXPECT_ANY_THROW(failingWriter.Write(Record(LogLevel::Error)));
  EXPECT_EQ(LocalConsoleLogWriter::ForegroundColorScope::Current(), std::nullopt);

  // The lock is free again and the next line returns to the default colour.
  failingWriter.Write(Record(LogLevel::Warn));
  EXPECT_EQ(out.str(), "\x1b[93mline\n\x1b[39m");
}

}  // namespace
}  // namespace bc::backend
