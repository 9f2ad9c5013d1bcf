/*
 * Tests the console, attribution and remote log sinks one at a time, without the client that
 * normally feeds them. An event goes straight in through the common interface, and the result is
 * read from captured log lines or from the fake SDK. That SDK is process-wide, so a test sets it
 * before its attribution sink is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/sinks/attribution_event_logger.h"
#include "analytics/sinks/console_event_logger.h"
#include "analytics/sinks/remote_log_event_logger.h"
#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "platform/sdk/attribution/fake_attribution_sdk.h"
#include "tests/analytics/cache/event_cache_fixture.h"

namespace bc::analytics {
namespace {

using sdk::attribution::FakeAttributionSdk;
using testing_support::SampleEvent;

void Send(IEventLogger& sink, const GameEventLogData& event) {
  sink.SendGameEvent(event.EventName, event.ParamList, event.ItemTraceList, event.Config, event.UserProperty);
}

TEST(EventSinks, EachHasItsOwnOptionAndAnswersACustomEventWithAWarningOnly) {
  auto sdk = std::make_shared<FakeAttributionSdk>();
  sdk::attribution::AttributionSdk::Set(sdk);
  // Nothing has to listen at this address, because a custom event ends in a warning and not in a
  // post.
  RemoteLogEventLogger::Options remote{"http://127.0.0.1:9", std::chrono::seconds(1), nullptr};
  struct Case {
    std::shared_ptr<IEventLogger> sink;
    LoggerOptions option;
  };
  const Case cases[] = {{std::make_shared<ConsoleEventLogger>(), LoggerOptions::Console},
                        {std::make_shared<AttributionEventLogger>(), LoggerOptions::Attribution},
                        {std::make_shared<RemoteLogEventLogger>(remote), LoggerOptions::RemoteLog}};
  const auto event = SampleEvent();
  for (const auto& c : cases) {
    // Created anew for each sink, so the count of one line applies to that sink alone.
    engine::LogCapture log;
    EXPECT_EQ(c.sink->LoggerOption(), c.option);
    c.sink->SendCustomEvent("m", "custom", EventValueMap{{"k", EventValue(1)}}, event.Config, event.UserProperty);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].severity, engine::LogSeverity::Warning);
    EXPECT_TRUE(log.Contains("No logger supported"));
  }
  EXPECT_TRUE(sdk->calls.empty());
}

TEST(ConsoleEventLogger, WritesTheWholeRecordAsIndentedJsonInOneInfoLine) {
  engine::LogCapture log;
  ConsoleEventLogger sink;
  Send(sink, SampleEvent());
  ASSERT_EQ(log.Entries().size(), 1u);
  const std::string line = log.Messages()[0];
  // The JSON does not have to start the line, so parsing begins at the first brace.
  const auto record = core::ParseJson(line.substr(line.find('{')));
  EXPECT_EQ(record.size(), 17u);
  EXPECT_EQ(record.at("event_name"), "match_start");
  EXPECT_EQ(record.at("params")[1], (core::Json{{"name", "ratio"}, {"value", "0.25"}}));
  // Checked on the raw text, since the parsed record would show neither the two-space indentation
  // nor the order of the first keys.
  EXPECT_NE(line.find("{\n  \"message\": \"GAME_EVENT\",\n  \"event_name\""), std::string::npos) << line;
}

TEST(AttributionEventLogger, SendsTextsWithTheFourKeysAndGivesTheUserIdOnceItChanges) {
  auto sdk = std::make_shared<FakeAttributionSdk>();
  sdk::attribution::AttributionSdk::Set(sdk);
  AttributionEventLogger sink;
  engine::LogCapture log;
  support::EventLoggingVLog::SetLogLevel(support::LogLevel::All);

  auto event = SampleEvent("af_sign_up");
  // Two values whose text form matters: 1.5 becomes "1.5", and a null is sent as the text "null"
  // instead of being left out.
  event.ParamList = {{"a", EventValue(1.5)}, {"b", EventValue(nullptr)}};
  Send(sink, event);  // not initialised yet: passed on, no customer id
  EXPECT_TRUE(log.Contains("eventName: af_sign_up, IsAttributionSdkInitialized: False"));
  sdk->initialized = true;
  Send(sink, event);
  Send(sink, event);
  event.UserProperty.UserId = "B2";
  Send(sink, event);

  // Four sends give two ids. The first comes before initialisation and sets none, the second sets
  // A1, the third has the same id and sets nothing, and the fourth sets B2.
  EXPECT_EQ(sdk->customer_user_ids, (std::vector<std::string>{"A1", "B2"}));
  ASSERT_EQ(sdk->events.size(), 4u);
  EXPECT_EQ(sdk->events[0].name, "af_sign_up");
  // The event's two parameters and the sink's four keys share one flat map, which is why their
  // names must not overlap.
  EXPECT_EQ(sdk->events[0].values, (core::TextMap{{"a", "1.5"},
                                                  {"b", "null"},
                                                  {"message", "GAME_EVENT"},
                                                  {"game_id", "1"},
                                                  {"env", "dev"},
                                                  {"log_api_ver", "1.1.0"}}));
}

TEST(AttributionEventLogger, ARepeatedOrReservedParameterNameFailsTheEvent) {
  auto sdk = std::make_shared<FakeAttributionSdk>();
  sdk->initialized = true;
  sdk::attribution::AttributionSdk::Set(sdk);
  AttributionEventLogger sink;
  // The first four names collide with keys the sink adds itself; "a" collides with the parameter
  // placed before it.
  for (const char* clash : {"message", "game_id", "env", "log_api_ver", "a"}) {
    auto event = SampleEvent();
    event.ParamList = {{"a", EventValue(1)}, {clash, EventValue("x")}};
    EXPECT_THROW(Send(sink, event), core::ArgumentException) << clash;
  }
  // The exception comes before the SDK is called, so no partly filled event gets through.
  EXPECT_TRUE(sdk->events.empty());
}

}  // namespace
}  // namespace bc::analytics
