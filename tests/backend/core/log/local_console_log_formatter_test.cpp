#include "backend/core/log/local_console_log_formatter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.h"
#include "platform/core/time_span.h"
#include "support/time/time_zones.h"

namespace bc::backend {
namespace {

// 09:41:07.123 on a clock nine hours ahead of UTC.
LogEvent HelloRecord() {
  LogEvent record;
  record.timestamp = core::DateTime::Create(2026, 12, 18, 0, 41, 7, 123, core::DateTimeKind::Utc);
  record.level = LogLevel::Info;
  record.logLayer = LogLayer::Game;
  record.category = "MyLogger";
  record.message = "hello";
  record.filePath = "dir/sub/Foo.x";
  record.lineNumber = 12;
  return record;
}

TEST(LocalConsoleLogFormatter, OneLineInLocalTimeWithTheOptionalParts) {
  support::time::SetLocalZone(core::TimeSpan::FromHours(9));
  const LocalConsoleLogFormatter formatter;
  LogEvent record = HelloRecord();
  EXPECT_EQ(formatter.ToString(record), "09:41:07.123 | Info | [Game] MyLogger | hello (Foo.x:12)");

  record.filePath = nullptr;
  record.category.reset();
  record.parameters = core::Json::parse(R"({"k":[1]})");
  record.exception = std::make_exception_ptr(core::InvalidOperationException("bad state"));
  record.level = LogLevel::Fatal;
  record.logLayer = LogLayer::Nimbrel;
  EXPECT_EQ(formatter.ToString(record),
            "09:41:07.123 | Fatal | [Nimbrel]  | hello {\n  \"k\": [\n    1\n  ]\n}\n"
            "InvalidOperationException: bad state");
}

}  // namespace
}  // namespace bc::backend
