/*
 * Pins the JSON made from a log event: which properties appear, in what order and with what text.
 * FullEvent supplies a well-filled record, and single tests then change the parts they care about.
 * Whole strings are compared for ToString and key lists for ToJsonObject, so moving a property
 * breaks both kinds of check. The last test overrides one protected step and looks for its value
 * in the finished object.
 */
#include "backend/core/log/json_log_formatter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace bc::backend {
namespace {

using core::DateTime;
using core::DateTimeKind;

LogEvent FullEvent() {
  LogEvent e;
  // One tick is 100 ns, so 1'234'567 ticks add 0.1234567 s and the golden timestamp has to show
  // all seven digits after 05:20:07.
  e.timestamp = DateTime::Create(2026, 12, 18, 5, 20, 7, 0, DateTimeKind::Utc) + core::TimeSpan::FromTicks(1'234'567);
  e.level = LogLevel::Warn;
  e.logLayer = LogLayer::Nimbrel;
  e.category = "MyLogger";
  e.categoryPath = "/App/MyLogger";
  e.loggerHash = "0A1B2C3D";
  e.loggerHashPath = "/01234567/0A1B2C3D";
  e.message = "hello";
  e.parameters = core::Json::parse(R"({"a":1,"b":[true,null]})");
  e.threadId = 7;
  e.accountId = "acc-1";
  e.filePath = "dir/sub/Foo.x";
  e.lineNumber = 12;
  return e;
}

// The keys come back in the order in which the object iterates them, so comparing the result with
// a list checks order as well as presence.
std::vector<std::string> Keys(const core::Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(JsonLogFormatter, GoldenRecordsCompactAndIndented) {
  EXPECT_EQ(JsonLogFormatter().ToString(FullEvent()),
            R"({"logLayer":"Nimbrel","threadId":7,"category":"MyLogger","categoryPath":"/App/MyLogger",)"
            R"("loggerHash":"0A1B2C3D","loggerHashPath":"/01234567/0A1B2C3D","level":"Warn",)"
            R"("timestamp":"2026-12-18T05:20:07.1234567Z","message":"hello","accountId":"acc-1",)"
            R"("parameters":{"a":1,"b":[true,null]},"CallerTag":"Foo.x:12"})");

  LogEvent bare;
  // The final 6 is milliseconds and prints as .0060000, because the fraction is padded to seven
  // digits. Layer, thread id and level are not set here, yet their defaults are still written.
  bare.timestamp = DateTime::Create(2026, 1, 2, 3, 4, 5, 6, DateTimeKind::Utc);
  bare.message = "bare";
  EXPECT_EQ(JsonLogFormatter(JsonLogFormatter::Formatting::Indented).ToString(bare),
            "{\n"
            "  \"logLayer\": \"Game\",\n"
            "  \"threadId\": 0,\n"
            "  \"level\": \"Info\",\n"
            "  \"timestamp\": \"2026-01-02T03:04:05.0060000Z\",\n"
            "  \"message\": \"bare\"\n"
            "}");
}

TEST(JsonLogFormatter, PropertiesAreWrittenOnlyWhenTheyHoldSomething) {
  using KeyList = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string message;
    std::optional<std::string> category;
    std::string categoryPath;
    std::optional<std::string> accountId;
    std::optional<std::string> trace;
    bool exception;
    bool parameters;
    KeyList keys;
  };
  // The layer, thread id, level and timestamp keys appear in every row. An empty text counts as
  // absent, just like an unset optional, but an empty parameters object is still written. The
  // category keys belong between threadId and level, not at the end.
  const Case cases[] = {
      {"nothing set", "", std::nullopt, "", std::nullopt, std::nullopt, false, false,
       KeyList{"logLayer", "threadId", "level", "timestamp"}},
      {"empty texts", "", "", "", "", "", false, false, KeyList{"logLayer", "threadId", "level", "timestamp"}},
      {"message", "m", std::nullopt, "", std::nullopt, std::nullopt, false, false,
       KeyList{"logLayer", "threadId", "level", "timestamp", "message"}},
      {"names", "", "c", "/c", std::nullopt, std::nullopt, false, false,
       KeyList{"logLayer", "threadId", "category", "categoryPath", "level", "timestamp"}},
      {"exception without message", "", std::nullopt, "", std::nullopt, std::nullopt, true, false,
       KeyList{"logLayer", "threadId", "level", "timestamp", "message", "exception"}},
      {"account, trace and empty parameters", "", std::nullopt, "", "a", "t-1", false, true,
       KeyList{"logLayer", "threadId", "level", "timestamp", "accountId", "trace", "parameters"}},
  };
  for (const Case& c : cases) {
    LogEvent e;
    e.message = c.message;
    e.category = c.category;
    e.categoryPath = c.categoryPath;
    e.accountId = c.accountId;
    e.trace = c.trace;
    // With an empty message, an exception accounts for two keys, as it also fills in the message
    // property.
    if (c.exception) e.exception = std::make_exception_ptr(core::IOException("disk full"));
    if (c.parameters) e.parameters = core::Json::object();
    EXPECT_EQ(Keys(JsonLogFormatter().ToJsonObject(e)), c.keys) << c.name;
  }
}

TEST(JsonLogFormatter, EmptyMessageTakesTheExceptionsMessage) {
  LogEvent e = FullEvent();
  e.message.clear();
  e.exception = std::make_exception_ptr(core::IOException("disk full"));
  const core::Json object = JsonLogFormatter().ToJsonObject(e);
  // The message property takes the bare text, while the exception property puts the type name in
  // front of it.
  EXPECT_EQ(object.at("message"), "disk full");
  EXPECT_EQ(object.at("exception"), "IOException: disk full");
  // A message of its own wins over the exception's.
  e.message = "saving failed";
  EXPECT_EQ(JsonLogFormatter().ToJsonObject(e).at("message"), "saving failed");
}

TEST(JsonLogFormatter, UnknownLevelsAndLayersAreNumbersAndBadTextIsReplaced) {
  LogEvent e = FullEvent();
  // Numbers without a named level or layer come out as decimal digits inside a JSON string, so the
  // property stays a text for its readers.
  e.level = static_cast<LogLevel>(7);
  e.logLayer = static_cast<LogLayer>(-3);
  // The byte 0xFF cannot occur in valid UTF-8. It is replaced by U+FFFD, the bytes EF BF BD, and
  // parsing the output again proves that the line is still valid JSON.
  e.message = "bad \xff byte";
  const core::Json object = core::Json::parse(JsonLogFormatter().ToString(e));
  EXPECT_EQ(object.at("level"), "7");
  EXPECT_EQ(object.at("logLayer"), "-3");
  EXPECT_EQ(object.at("message"), "bad \xEF\xBF\xBD byte");
}

// A collector that wants epoch milliseconds replaces one step.
class MillisecondsFormatter : public JsonLogFormatter {
 protected:
  // An override has to set the property on the object itself, since nothing is returned for the
  // caller to store.
  void AddTimestamp(core::Json& object, const LogEvent& logEvent) const override {
    object["timestamp"] = logEvent.timestamp.ToUnixMilliseconds();
  }
};

TEST(JsonLogFormatter, DerivedFormatterReplacesAStep) {
  LogEvent e;
  e.timestamp = DateTime::FromUnixMilliseconds(1'500);
  EXPECT_EQ(MillisecondsFormatter().ToJsonObject(e).at("timestamp"), 1'500);
}

}  // namespace
}  // namespace bc::backend
