/*
 * Writes through LogConsole and reads the entries back from capturing sinks. A LogCapture receives
 * whatever is logged while it is in place, so each test creates one before it logs. Covered are
 * severities, context and caller location, the text made from exceptions, and adding and removing
 * sinks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/log_console.h"

namespace bc::engine {
namespace {

TEST(LogConsole, WritesEachSeverityWithContextAndCallerLocation) {
  LogCapture capture;
  // Only the address of this variable matters; it serves as the context to be recognised later.
  const int object = 0;
  LogConsole::Log("plain", &object);
  LogConsole::LogWarning("careful");
  LogConsole::LogError("broken");
  // Must stay directly below the LogError call, since it works out that call's line by subtracting
  // one.
  const int line = __LINE__ - 1;

  const auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].severity, LogSeverity::Log);
  EXPECT_EQ(entries[0].context, &object);
  EXPECT_EQ(entries[1].severity, LogSeverity::Warning);
  EXPECT_EQ(entries[2].severity, LogSeverity::Error);
  EXPECT_EQ(entries[2].message, "broken");
  EXPECT_EQ(entries[2].location.line(), static_cast<unsigned>(line));
  EXPECT_NE(std::string(entries[2].location.file_name()).find("log_console_test.cpp"), std::string::npos);
}

TEST(LogConsole, ExceptionsBecomeOneEntryWithTheirTypeName) {
  LogCapture capture;
  LogConsole::LogException(core::ArgumentException("bad size"));
  // An exception from outside the core types is written under the plain name "Exception".
  LogConsole::LogException(std::make_exception_ptr(std::runtime_error("foreign")));
  // A null exception pointer adds no entry, hence two messages from three calls.
  LogConsole::LogException(std::exception_ptr());
  EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"ArgumentException: bad size", "Exception: foreign"}));
  EXPECT_EQ(capture.Entries()[0].severity, LogSeverity::Exception);
}

TEST(LogConsole, SinksAreAddedAndRemovedByIdentity) {
  LogCapture capture;
  auto second = std::make_shared<CaptureSink>();
  const auto id = LogConsole::AddSink(second);
  LogConsole::Log("both");
  EXPECT_TRUE(LogConsole::RemoveSink(id));
  // The id is spent after the first removal, so a repeat reports false.
  EXPECT_FALSE(LogConsole::RemoveSink(id));
  LogConsole::Log("first only");
  EXPECT_EQ(second->Messages(), std::vector<std::string>{"both"});
  EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"both", "first only"}));
}

}  // namespace
}  // namespace bc::engine
