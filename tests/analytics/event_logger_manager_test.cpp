#include "analytics/event_logger_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/capture_sink.h"
#include "testsupport/recording_event_logger.h"

namespace bc::analytics {
namespace {

using testsupport::RecordingEventLogger;

constexpr const char* kNotInitialized =
    "EventLoggerManager is not initialized. Please call EventLoggerManager.Initialize at first.";

void ExpectNotInitialized() {
  EXPECT_FALSE(EventLoggerManager::IsInitialized());
  try {
    EventLoggerManager::SendGameEvent("any");
    ADD_FAILURE() << "no error before Initialize";
  } catch (const core::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), kNotInitialized);
  }
}

std::vector<std::string> Names(const RecordingEventLogger& sink) {
  std::vector<std::string> names;
  for (const auto& event : sink.Events()) names.push_back(event.EventName);
  return names;
}

class ThrowingSink final : public IEventLogger {
 public:
  LoggerOptions LoggerOption() const override { return LoggerOptions::Console; }
  void SendGameEvent(const GameEventLogData&) override { throw std::runtime_error("sink down"); }
};

TEST(EventLoggerManager, SendingBeforeInitializeAfterShutdownOrAfterAResetFails) {
  ExpectNotInitialized();
  EventLoggerManager::Initialize({}, LoggerOptions::Console);
  EXPECT_TRUE(EventLoggerManager::IsInitialized());
  EventLoggerManager::Shutdown();
  ExpectNotInitialized();
  EventLoggerManager::Initialize({}, LoggerOptions::Console);
  core::ResetAllStatics();
  ExpectNotInitialized();
}

TEST(EventLoggerManager, EventsReachTheSinksTheirOptionsChoose) {
  auto console = std::make_shared<RecordingEventLogger>(LoggerOptions::Console);
  auto attribution = std::make_shared<RecordingEventLogger>(LoggerOptions::Attribution);
  auto remote = std::make_shared<RecordingEventLogger>(LoggerOptions::RemoteLog);
  auto analytics = std::make_shared<RecordingEventLogger>(LoggerOptions::AppAnalytics);
  EventLoggerManager::Initialize({console, attribution, remote, analytics},
                                 LoggerOptions::Console | LoggerOptions::RemoteLog);

  EventLoggerManager::SendGameEvent("default", std::nullopt, LoggerOptions::Default);
  EventLoggerManager::SendGameEvent("console", std::nullopt, LoggerOptions::Console);
  EventLoggerManager::SendGameEvent("attribution+console", std::nullopt,
                                    LoggerOptions::Attribution | LoggerOptions::Console);
  EventLoggerManager::SendGameEvent("app", std::nullopt, LoggerOptions::AppAnalytics);

  EXPECT_EQ(Names(*console), (std::vector<std::string>{"default", "console", "attribution+console"}));
  EXPECT_EQ(Names(*attribution), (std::vector<std::string>{"attribution+console"}));
  EXPECT_EQ(Names(*remote), (std::vector<std::string>{"default"}));
  EXPECT_EQ(Names(*analytics), (std::vector<std::string>{"app"}));
  // The sinks see the options the event was routed by, the default resolved.
  ASSERT_EQ(console->Events().size(), 3u);
  EXPECT_EQ(console->Events()[0].LoggerOptions, LoggerOptions::Console | LoggerOptions::RemoteLog);
  EXPECT_EQ(console->Events()[2].LoggerOptions, LoggerOptions::Attribution | LoggerOptions::Console);
}

TEST(EventLoggerManager, ParametersKeepTheCallersOrderAndNoneIsEmpty) {
  auto sink = std::make_shared<RecordingEventLogger>();
  EventLoggerManager::Initialize({sink}, LoggerOptions::Console);
  const EventParameters parameters{{"wave", 3}, {"game_mode", "coop"}, {"wave", true}};

  EventLoggerManager::SendGameEvent("match_reconnect", parameters);
  EventLoggerManager::SendGameEvent("af_sign_up", std::nullopt, LoggerOptions::Attribution);

  const std::vector<GameEventLogData> expected{
      {"match_reconnect", parameters, LoggerOptions::Console},
      {"af_sign_up", {}, LoggerOptions::Attribution},
  };
  EXPECT_EQ(sink->Events(), expected);
}

TEST(EventLoggerManager, AFailingSinkDoesNotKeepTheEventFromTheOthersOrTheCaller) {
  auto before = std::make_shared<RecordingEventLogger>(LoggerOptions::Console);
  auto after = std::make_shared<RecordingEventLogger>(LoggerOptions::Console);
  EventLoggerManager::Initialize({before, std::make_shared<ThrowingSink>(), after}, LoggerOptions::Console);
  engine::LogCapture capture;

  EXPECT_NO_THROW(EventLoggerManager::SendGameEvent("e"));
  EXPECT_TRUE(capture.Contains("sink down"));
  EXPECT_EQ(Names(*before), (std::vector<std::string>{"e"}));
  EXPECT_EQ(Names(*after), (std::vector<std::string>{"e"}));
}

TEST(EventLoggerManager, ANullSinkIsRefusedAndAReInitializeReplacesTheSinks) {
  EXPECT_THROW(EventLoggerManager::Initialize({nullptr}, LoggerOptions::Console), core::ArgumentNullException);
  EXPECT_FALSE(EventLoggerManager::IsInitialized());

  auto first = std::make_shared<RecordingEventLogger>();
  auto second = std::make_shared<RecordingEventLogger>();
  EventLoggerManager::Initialize({first}, LoggerOptions::Console);
  EventLoggerManager::Initialize({second}, LoggerOptions::Console);
  EventLoggerManager::SendGameEvent("e");
  EXPECT_TRUE(first->Events().empty());
  EXPECT_EQ(Names(*second), (std::vector<std::string>{"e"}));
}

}  // namespace
}  // namespace bc::analytics
