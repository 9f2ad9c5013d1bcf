/*
 * Compares the developer console line with exact text, first for a plain record and then with its
 * optional parts swapped.
 */
#include "backend/core/log/local_console_log_formatter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/errors.h"
#include "support/time/time_zones.h"

namespace bc::backend {
namespace {

LogEvent HelloRecord() {
  LogEvent record;
  record.timestamp = core::DateTime::Create(2026, 12, 18, 9, 41, 7, 123, core::DateTimeKind::Utc);
  record.level = LogLevel::Info;
  record.logLayer = LogLayer::Game;
  record.category = "MyLogger";
  record.message = "hello";
  record.filePath = "dir/sub/Foo.x";
  record.lineNumber = 12;
  return record;
}

// The expected clock is converted to the local zone at run time, so no zone is fixed in the test.
// A text such as 09:41:07.123 needs 13 bytes with its ending null and fits the 16.
std::string LocalClock(const core::DateTime& utc) {
  const auto local = support::time::ToLocalFromUtc(utc);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.Hour(), local.Minute(), local.Second(),
                local.Millisecond());
  return text;
}

TEST(LocalConsoleLogFormatter, OneLineWithTheOptionalParts) {
  const LocalConsoleLogFormatter formatter;
  LogEvent record = HelloRecord();
  const std::string clock = LocalClock(record.timestamp);
  EXPECT_EQ(formatter.ToString(record), clock + " | Info | [Game] MyLogger | hello (Foo.x:12)");

  // Without a file path the trailing tag disappears, and a missing category leaves its place
  // empty, hence two spaces after [Nimbrel]. Parameters follow the message as indented JSON, and
  // the exception starts a line of its own.
  record.filePath = nullptr;
  record.category.reset();
  record.parameters = core::Json::parse(R"({"k":[1]})");
  record.exception = std::make_exception_ptr(core::InvalidOperationException("bad state"));
  record.level = LogLevel::Fatal;
  record.logLayer = LogLayer::Nimbrel;
  EXPECT_EQ(formatter.ToString(record), clock +
                                            " | Fatal | [Nimbrel]  | hello {\n  \"k\": [\n    1\n  ]\n}\n"
                                            "InvalidOperationException: bad state");
}

}  // namespace
}  // namespace bc::backend
