/*
 * Checks how log records reach the engine console: which default writer and formatter start-up
 * registers, what text the formatter produces, and which console severity the writer picks. The
 * parts are tested alone with a fixed record, then together through the default logger. The
 * defaults live in process-wide statics and depend on the K_SERVICE environment variable, so a
 * test that uses them sets the variable, resets the statics and registers again, in that order.
 * Console output is read back through a LogCapture that must exist before the write.
 */
#include "backend/services/io/engine_console_log_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/core/log/console_log_writer.h"
#include "backend/core/log/local_console_log_formatter.h"
#include "backend/core/log/local_console_log_writer.h"
#include "backend/core/log/logger.h"
#include "backend/services/io/client_log_defaults.h"
#include "backend/services/io/engine_console_log_formatter.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/capture_sink.h"
#include "testsupport/scoped_environment_variable.h"

namespace bc::backend {
namespace {

using testsupport::ScopedEnvironmentVariable;

TEST(ClientLogDefaults, TheEngineConsoleUnlessHosted) {
  struct Case {
    const char* service;
    bool engineConsole;  // else the core's console writer and developer formatter
  };
  // A null value stands for an unset variable, as the label shows. The "x" case is the one that
  // selects the core's console writer.
  for (const Case& c : {Case{nullptr, true}, Case{"", true}, Case{"x", false}}) {
    ScopedEnvironmentVariable service("K_SERVICE", c.service);
    // Drops defaults resolved in an earlier pass; otherwise they would answer for the new value of
    // the variable.
    core::ResetAllStatics();
    RegisterClientLogDefaults();
    RegisterClientLogDefaults();  // a second start-up call adds nothing
    const auto writer = ILogWriter::Default();
    const auto formatter = ILogFormatter::Default();
    const auto label = c.service == nullptr ? "unset" : c.service;
    if (c.engineConsole) {
      EXPECT_NE(std::dynamic_pointer_cast<EngineConsoleLogWriter>(writer), nullptr) << label;
      EXPECT_NE(std::dynamic_pointer_cast<EngineConsoleLogFormatter>(formatter), nullptr) << label;
    } else {
      EXPECT_NE(std::dynamic_pointer_cast<ConsoleLogWriter>(writer), nullptr) << label;
      EXPECT_EQ(std::dynamic_pointer_cast<LocalConsoleLogWriter>(writer), nullptr) << label;
      // Tied with the engine-console formatter; the core module is searched first.
      EXPECT_NE(std::dynamic_pointer_cast<LocalConsoleLogFormatter>(formatter), nullptr) << label;
    }
    // The default writer must use the default formatter instance itself, not a second one of the
    // same type.
    EXPECT_EQ(&writer->Formatter(), formatter.get()) << label;
  }
  // Leaves no defaults behind that were chosen under this test's variable.
  core::ResetAllStatics();
}

// Everything but the level is fixed, so the formatted text can be compared as a whole.
LogEvent Record(LogLevel level) {
  LogEvent record;
  record.timestamp = core::DateTime::Create(2026, 12, 18, 9, 41, 7, 123, core::DateTimeKind::Utc);
  record.level = level;
  record.logLayer = LogLayer::Nimbrel;
  record.category = "Shop";
  record.categoryPath = "/App/Shop";
  record.loggerHashPath = "/0000000A/0000000B";
  record.message = "opened";
  record.threadId = 3;
  return record;
}

// The 123 milliseconds come out as seven fraction digits, ".1230000Z". Absent parameters and
// caller tag are written as null, not left out.
TEST(EngineConsoleLogFormatter, HeaderErrorTextThenTheDetails) {
  const std::string details =
      "{\n"
      "  \"timestamp\": \"2026-12-18T09:41:07.1230000Z\",\n"
      "  \"categoryPath\": \"/App/Shop\",\n"
      "  \"loggerHashPath\": \"/0000000A/0000000B\",\n"
      "  \"parameters\": null,\n"
      "  \"threadId\": 3,\n"
      "  \"CallerTag\": null\n"
      "}";
  const EngineConsoleLogFormatter formatter;
  LogEvent record = Record(LogLevel::Info);
  EXPECT_EQ(formatter.ToString(record), "[Nimbrel] Shop | opened\n" + details);

  // The error goes on a line of its own between header and details, with the type name lacking its
  // namespace.
  record.exception = std::make_exception_ptr(core::InvalidOperationException("bad state"));
  EXPECT_EQ(formatter.ToString(record), "[Nimbrel] Shop | opened\nInvalidOperationException: bad state\n" + details);
}

TEST(EngineConsoleLogWriter, LevelsMapOntoTheConsoleFacade) {
  struct Case {
    LogLevel level;
    const char* facadeLevel;
    engine::LogSeverity severity;
  };
  // Six levels share three severities. Trace, Debug and Info are all Log, so the level word in the
  // text is what separates them; Error and Fatal share both.
  const std::vector<Case> cases = {
      {LogLevel::Trace, "VERBOSE", engine::LogSeverity::Log}, {LogLevel::Debug, "DEBUG", engine::LogSeverity::Log},
      {LogLevel::Info, "INFO", engine::LogSeverity::Log},     {LogLevel::Warn, "WARNING", engine::LogSeverity::Warning},
      {LogLevel::Error, "ERROR", engine::LogSeverity::Error}, {LogLevel::Fatal, "ERROR", engine::LogSeverity::Error},
  };
  EngineConsoleLogWriter writer(std::make_shared<EngineConsoleLogFormatter>());
  for (const auto& c : cases) {
    // A new capture per case keeps the count at one.
    engine::LogCapture capture;
    writer.Write(Record(c.level));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u) << core::EnumToString(c.level);
    EXPECT_EQ(entries[0].severity, c.severity) << core::EnumToString(c.level);
    EXPECT_NE(entries[0].message.find(c.facadeLevel), std::string::npos) << entries[0].message;
    EXPECT_NE(entries[0].message.find("Nimbrel.V2"), std::string::npos) << entries[0].message;
    EXPECT_NE(entries[0].message.find("[Nimbrel] Shop | opened"), std::string::npos) << entries[0].message;
  }
  engine::LogCapture capture;
  // A level outside the table is dropped without an exception.
  writer.Write(Record(static_cast<LogLevel>(6)));
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(EngineConsoleLogWriter, TheDefaultLoggerReachesTheConsoleWithTheCallSite) {
  ScopedEnvironmentVariable service("K_SERVICE", nullptr);
  core::ResetAllStatics();
  RegisterClientLogDefaults();
  engine::LogCapture capture;
  auto logger = Logger::Default()->CreateChild("Shop", std::nullopt);
  // Must stay directly above the Warn call: a line put between them would make the expected number
  // wrong.
  const int line = __LINE__ + 1;
  logger->Warn("ShowShopRewardPopup : 2, []", core::Json::parse(R"({"k":"v"})"));
  // Below the default logger's threshold, so one entry remains.
  logger->Debug("hidden");
  const auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].severity, engine::LogSeverity::Warning);
  // The default logger writes under the Game layer, unlike the Nimbrel layer in Record.
  EXPECT_NE(entries[0].message.find("[Game] Shop | ShowShopRewardPopup : 2, []\n"), std::string::npos);
  // The tag holds the bare file name and the line, without directories. The console entry's own
  // location must carry the same line.
  EXPECT_NE(entries[0].message.find("\"CallerTag\": \"engine_console_log_test.cpp:" + std::to_string(line) + "\""),
            std::string::npos);
  EXPECT_NE(entries[0].message.find("\"k\": \"v\""), std::string::npos);
  EXPECT_EQ(entries[0].location.line(), static_cast<unsigned>(line));
}

}  // namespace
}  // namespace bc::backend
