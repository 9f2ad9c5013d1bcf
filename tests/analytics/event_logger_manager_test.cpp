/*
 * Sends events through EventLoggerManager and checks which sinks get them, what the client stamps
 * on them and what happens offline, without a client or when a client is replaced. A sent event
 * takes its network status and sequence number, then goes to the sinks its options choose or, when
 * offline, to the store. The stored-event loop hands events back through the deliver callback,
 * which passes them on without stamping them again. Session changes in the session store also
 * produce events, so the order of StartSession and Install decides what the journal holds. The
 * last two tests check the client's configuration by itself.
 */
#include "analytics/event_logger_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/auto_track_options.h"
#include "analytics/event_payload_factory.h"
#include "analytics/event_sending_fail_handler.h"
#include "analytics/stringifier.h"
#include "platform/core/errors.h"
#include "support/config/velmora_config.h"
#include "tests/analytics/event_client_fixture.h"

namespace bc::analytics::test {
namespace {

constexpr LoggerOptions kConsole = LoggerOptions::Console;
constexpr LoggerOptions kAttribution = LoggerOptions::Attribution;
constexpr LoggerOptions kRemote = LoggerOptions::RemoteLog;

// Keeps journal order and duplicates, so comparing the result also checks the order of delivery
// and that no sink got an event twice.
std::vector<LoggerOptions> Sinks(const std::vector<JournalSink::Entry>& journal) {
  std::vector<LoggerOptions> sinks;
  for (const auto& entry : journal) sinks.push_back(entry.sink);
  return sinks;
}

// Takes the Console bit so that it is chosen together with recording sinks on the same bit.
class ThrowingSink final : public IEventLogger {
 public:
  LoggerOptions LoggerOption() const override { return LoggerOptions::Console; }
  void SendGameEvent(const std::string&, const EventLogParamList&, const EventLogItemTraceList&,
                     const EventLogConfig&, const EventLogUserProperty&) override {
    throw std::runtime_error("sink down");
  }
  void SendCustomEvent(const std::string&, const std::string&, const EventValueMap&, const EventLogConfig&,
                       const EventLogUserProperty&) override {}
};

TEST_F(EventClientTest, EachEventReachesTheSinksItsOptionsChooseInOrderAndTakesANumberEvenWhenItReachesNone) {
  struct Case {
    const char* name;
    LoggerOptions options;
    std::vector<LoggerOptions> reached;
  };
  // The expected lists follow the order in which the sinks were installed. AppAnalytics and Kafka
  // are bits that no installed sink answers to, so All still reaches just three.
  const Case cases[] = {
      {"Default resolves to the defaults 7", LoggerOptions::Default, {kConsole, kAttribution, kRemote}},
      {"attribution and remote", kAttribution | kRemote, {kAttribution, kRemote}},
      {"remote alone", kRemote, {kRemote}},
      {"app analytics has no sink", LoggerOptions::AppAnalytics, {}},
      {"kafka has no sink", LoggerOptions::Kafka, {}},
      {"All", LoggerOptions::All, {kConsole, kAttribution, kRemote}},
  };
  Install();
  // Raised after each send, so the first event is expected to carry 1. When no sink is reached,
  // the loop over the journal checks nothing, and the event sent after the table has to prove that
  // the number was taken.
  std::int32_t expectedSequence = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal->clear();
    EventLoggerManager::SendGameEvent("e", c.options);
    ++expectedSequence;
    EXPECT_EQ(Sinks(*journal), c.reached);
    for (const auto& entry : *journal) EXPECT_EQ(Param(entry.event, "event_sequence"), EventValue(expectedSequence));
  }
  // The events that reached no sink still took their numbers.
  journal->clear();
  // The six cases took the numbers 1 to 6, so this event must carry 7.
  EventLoggerManager::SendGameEvent("after", kRemote);
  ASSERT_EQ(journal->size(), 1u);
  EXPECT_EQ(Param(journal->at(0).event, "event_sequence"), EventValue(expectedSequence + 1));
  EXPECT_TRUE(store->Saved().empty());
  // Every online send starts the stored-event loop once.
  EXPECT_EQ(store->LoopStarts(), std::size(cases) + 1);
}

TEST_F(EventClientTest, TheRecordAppendsTheTwoClientParametersAndCarriesTheStamp) {
  // The stamped UserId comes from this key of the session store; the test does not call SetUserId.
  sessions->Set<std::string>("AccountId", "A1", auth::DataScope::Application);
  // The session starts before the client is installed, so no session_start event is sent.
  // Otherwise the journal would hold a third entry and match_start would not carry number 1.
  sessions->StartSession();
  // The 5678 extra ticks are less than a millisecond, so SessionTime below is 1234 and not 1235.
  utc->AdvanceTo(Start() + core::TimeSpan::FromMilliseconds(1234) + core::TimeSpan(5678));
  Install(kRemote);

  EventLoggerManager::SendGameEvent("match_start", EventValueMap{{"a", 1}, {"b", "x"}});
  EventLoggerManager::SendGameEvent("clash", EventValueMap{{"network_status", 9}});

  ASSERT_EQ(journal->size(), 2u);
  const GameEventLogData& first = journal->at(0).event;
  EXPECT_EQ(ParamNames(first), (std::vector<std::string>{"a", "b", "network_status", "event_sequence"}));
  EXPECT_EQ(first.ParamList[2].value, EventValue(0));
  EXPECT_EQ(first.ParamList[3].value, EventValue(1));
  // A caller's key of the same name is kept, first, never merged.
  const GameEventLogData& second = journal->at(1).event;
  EXPECT_EQ(ParamNames(second), (std::vector<std::string>{"network_status", "network_status", "event_sequence"}));
  EXPECT_EQ(second.ParamList[0].value, EventValue(9));

  // 77 and "qa" come from the fixture's Config.
  EXPECT_EQ(first.Config, (EventLogConfig{77, "qa", 2, "1.1.0"}));
  const EventLogUserProperty& user = first.UserProperty;
  EXPECT_EQ(user.UserId, "A1");
  EXPECT_EQ(user.Country, "KR");
  EXPECT_EQ(user.SessionId, sessions->SessionId());
  EXPECT_EQ(user.SessionTime, 1234);
  // Whole milliseconds times 1000: the sub-millisecond ticks are cut.
  EXPECT_EQ(user.Time, (Start().ToUnixMilliseconds() + 1234) * 1000);
  EXPECT_EQ(user.Time % 1000, 0);
  EXPECT_TRUE(capture.Contains("userId: A1"));

  // The payload is built by a direct call with a trace of its own, because match_start was sent
  // without item traces.
  const EventValueMap record = EventPayloadFactory::CreateGameEventPayload(
      first.EventName, first.ParamList, {{"gold", 1, 2, 10, 7}}, first.Config, first.UserProperty);
  std::vector<std::string> keys;
  for (const auto& [key, value] : record) keys.push_back(key);
  // The order counts as well as the names. The keys are not alphabetical, so the map must keep the
  // order in which they were inserted.
  EXPECT_EQ(keys, (std::vector<std::string>{"message", "event_name", "game_id", "env", "event_type", "log_api_ver",
                                            "user_id", "country", "version", "os", "time", "uuid", "session_id",
                                            "session_time", "device", "params", "values"}));
  const core::Json json = core::ParseJson(Stringifier::FromObject(record));
  EXPECT_EQ(json["message"], "GAME_EVENT");
  EXPECT_EQ(json["event_type"], 2);
  EXPECT_EQ(json["time"], user.Time);
  // Parameter values are written as text, so the integer 1 becomes "1", while the item trace
  // fields further down stay numbers.
  EXPECT_EQ(json["params"][0], (core::Json{{"name", "a"}, {"value", "1"}}));
  EXPECT_EQ(json["params"][3], (core::Json{{"name", "event_sequence"}, {"value", "1"}}));
  EXPECT_EQ(json["values"][0], (core::Json{{"label", "gold"}, {"id", 1}, {"type", 2}, {"before", 10}, {"after", 7}}));
}

TEST_F(EventClientTest, NetworkStatusMarksOfflineAndMissingServerTimeAndAnOfflineEventIsStoredWithItsResolvedOptions) {
  struct Case {
    const char* name;
    bool online;
    bool serverTime;
    bool sessionFromServer;
    std::int32_t status;
  };
  // The status adds 1 for offline and 2 for missing server time. The 2 is added once, whether the
  // time is missing now, was missing at the session start, or both: the last case has both and
  // gives 1 + 2 = 3.
  const Case cases[] = {
      {"online, server time", true, true, true, 0},
      {"online, no server time yet", true, false, true, 2},
      {"online, session started before server time", true, true, false, 2},
      {"offline, server time", false, true, true, 1},
      {"offline, no server time", false, false, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before StartSession so that this case's session begins under the flag.
    sessionClock->SetServerTime(c.sessionFromServer);
    sessions->StartSession();
    time->SetServerTime(c.serverTime);
    connectivity->Set(c.online);
    // From the second case on, the client of the previous case is still installed when
    // StartSession runs and sends its own session_start. Clearing here removes that entry if it
    // reached the sinks.
    journal->clear();
    Install(kConsole | kRemote);
    // Taken after StartSession for the same reason: in the last case the previous client is
    // offline and stores its session_start, which must not count as this case's event.
    const std::size_t savedBefore = store->Saved().size();
    const std::size_t loopsBefore = store->LoopStarts();

    EventLoggerManager::SendGameEvent("e");

    if (c.online) {
      // One entry each for Console and RemoteLog; the attribution sink is installed but not among
      // the defaults.
      ASSERT_EQ(journal->size(), 2u);
      EXPECT_EQ(Param(journal->at(0).event, "network_status"), EventValue(c.status));
      EXPECT_EQ(store->Saved().size(), savedBefore);
      EXPECT_EQ(store->LoopStarts(), loopsBefore + 1);
    } else {
      EXPECT_TRUE(journal->empty());
      ASSERT_EQ(store->Saved().size(), savedBefore + 1);
      const GameEventLogData saved = store->Saved().back();
      EXPECT_EQ(Param(saved, "network_status"), EventValue(c.status));
      // The event was sent without options. The stored copy holds the resolved mask and not
      // Default, so a later delivery can go by the event itself.
      EXPECT_EQ(saved.LoggerOptions, kConsole | kRemote);
      EXPECT_EQ(store->LoopStarts(), loopsBefore);
    }
  }
}

TEST_F(EventClientTest, ConnectivityIsReadOnceForTheDecisionAndAgainForTheDebugLine) {
  Install(kRemote);
  // The first read gets true and the next one false. Stamping and routing must share the first
  // answer; a second read for the routing would store the event instead of delivering it.
  connectivity->Set(false);
  connectivity->Answer(true);

  EventLoggerManager::SendGameEvent("e");

  EXPECT_EQ(journal->size(), 1u) << "delivered: the device counted as online when the event was stamped";
  EXPECT_TRUE(store->Saved().empty());
  EXPECT_TRUE(capture.Contains("InternetConnectivity.IsConnected: False"));
}

TEST_F(EventClientTest, AThrowingSinkCostsOneErrorLineAndTheOthersStillGetTheEvent) {
  auto before = std::make_shared<testsupport::RecordingEventLogger>(kConsole);
  auto after = std::make_shared<testsupport::RecordingEventLogger>(kConsole);
  // The throwing sink stands in the middle, so the two recorders show that a failure neither
  // undoes an earlier delivery nor stops a later one.
  EventLoggerManager::Initialize({before, std::make_shared<ThrowingSink>(), after}, Config(kConsole),
                                 Collaborators());

  EXPECT_NO_THROW(EventLoggerManager::SendGameEvent("e"));

  const auto entries = capture.Entries();
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const engine::LogEntry& e) { return e.message.find("sink down") != std::string::npos; }),
            1);
  EXPECT_EQ(before->Names(), (std::vector<std::string>{"e"}));
  EXPECT_EQ(after->Names(), (std::vector<std::string>{"e"}));
  EXPECT_TRUE(store->Saved().empty()) << "the client never stores a delivered event again";
}

TEST_F(EventClientTest, WithoutAClientEveryOperationButTheTwoRaisesTheNotInitialisedError) {
  constexpr const char* kNotInitialized =
      "EventLoggerManager is not initialized. Please call EventLoggerManager.Initialize at first.";
  const std::vector<std::function<void()>> operations{
      [] { EventLoggerManager::SendGameEvent("e"); },
      [] { EventLoggerManager::SendGameEvent("e", EventValueMap{{"a", 1}}); },
      [] { EventLoggerManager::SendItemTraceEvent(std::nullopt, std::nullopt); },
      [] { EventLoggerManager::SetUserId("A1"); },
  };
  for (const auto& operation : operations) {
    // Checked before each operation, which also shows that the failed one before it did not create
    // a client.
    EXPECT_FALSE(EventLoggerManager::IsInitialized());
    try {
      operation();
      ADD_FAILURE() << "no error without a client";
    } catch (const core::InvalidOperationException& e) {
      // Raised as the package logger's Fatal line.
      EXPECT_NE(std::string(e.what()).find(std::string("FATAL|Velmora.EventLogging|") + kNotInitialized),
                std::string::npos)
          << e.what();
    }
  }
  // The braces make a list with one null sink, not a null list. A rejected Initialize must leave
  // the manager without a client, as the next check shows.
  EXPECT_THROW(EventLoggerManager::Initialize({nullptr}, Config(kConsole), Collaborators()),
               core::ArgumentNullException);
  EXPECT_FALSE(EventLoggerManager::IsInitialized());
}

TEST_F(EventClientTest, ItemTracesTravelWithTheItemTraceEvent) {
  Install(kConsole);
  const EventLogItemTraceList traces{{"gold", 1, 2, 100, 70}, {"dia", 3, 2, 5, 6}};

  EventLoggerManager::SendItemTraceEvent(EventValueMap{{"reason", "shop"}}, traces);
  // Without parameters and traces the event is still sent, with an empty trace list.
  EventLoggerManager::SendItemTraceEvent(std::nullopt, std::nullopt);

  ASSERT_EQ(journal->size(), 2u);
  EXPECT_EQ(journal->at(0).event.EventName, "item_trace");
  EXPECT_EQ(journal->at(0).event.ItemTraceList, traces);
  EXPECT_EQ(ParamNames(journal->at(0).event), (std::vector<std::string>{"reason", "network_status", "event_sequence"}));
  EXPECT_TRUE(journal->at(1).event.ItemTraceList.empty());
}

TEST_F(EventClientTest, SessionEventsFollowTheStoreAndTheirFlags) {
  // Just the pause flag is turned off; the start, resume and end events below come from the
  // defaults of the other flags. The pointer must be in place before Install, which reads it.
  auto options = std::make_shared<EventLoggingAutoTrackOptions>();
  options->trackSessionPause = false;
  autoTrack = options;
  Install(kConsole);

  sessions->StartSession();
  // The clock moves once, between start and pause. Nothing passes while the session is paused, so
  // the end reports 30 seconds, 30'000 in milliseconds, and the test says nothing about how paused
  // time counts.
  utc->AdvanceTo(Start() + core::TimeSpan::FromSeconds(30));
  sessions->PauseSession();
  sessions->ResumeSession();
  sessions->EndSession();

  std::vector<std::string> names;
  for (const auto& entry : *journal) names.push_back(entry.event.EventName);
  EXPECT_EQ(names, (std::vector<std::string>{"session_start", "session_resume", "session_end"}));
  ASSERT_EQ(journal->size(), 3u);
  const GameEventLogData& start = journal->at(0).event;
  EXPECT_EQ(ParamNames(start), (std::vector<std::string>{"network_status", "event_sequence"}));
  EXPECT_EQ(start.UserProperty.SessionTime, 0);
  // The session already has its id when session_start is stamped.
  EXPECT_FALSE(start.UserProperty.SessionId.empty());
  // The end still carries the session being ended.
  EXPECT_EQ(journal->at(2).event.UserProperty.SessionId, start.UserProperty.SessionId);
  EXPECT_EQ(journal->at(2).event.UserProperty.SessionTime, 30'000);
}

TEST_F(EventClientTest, ANewClientReplacesTheOldOneWhoseHandlersAndLoopStop) {
  Install(kConsole);
  EventLoggerManager::SendGameEvent("first");
  // A copy of the callbacks the old client gave to its loop. It is asked again after the
  // replacement, so isDisposed must still be callable when that client is gone.
  const auto oldLoop = store->LastLoopClient();
  ASSERT_TRUE(oldLoop.isDisposed);
  EXPECT_FALSE(oldLoop.isDisposed());
  Install(kConsole);
  journal->clear();

  // Both clients were given the same session store. If the old one kept its handler, session_start
  // would be in the journal twice.
  sessions->StartSession();
  connectivity->RaiseConnected();

  EXPECT_TRUE(oldLoop.isDisposed()) << "the old client's running loop stops at its next check";
  ASSERT_EQ(journal->size(), 1u) << "only the new client sends the session start";
  EXPECT_EQ(journal->at(0).event.EventName, "session_start");
  // The connectivity event started the new client's loop, which delivers by
  // each stored event's own options and does not stamp it again.
  const auto loop = store->LastLoopClient();
  ASSERT_TRUE(loop.deliver);
  EXPECT_FALSE(loop.isDisposed());
  EXPECT_TRUE(loop.isConnected());
  GameEventLogData stored = journal->at(0).event;
  // Differs from the client's default, which is Console. Arriving at the RemoteLog sink alone
  // shows that the stored options decide.
  stored.LoggerOptions = kRemote;
  journal->clear();
  loop.deliver(stored);
  EXPECT_EQ(Sinks(*journal), std::vector<LoggerOptions>{kRemote});
  ASSERT_EQ(journal->size(), 1u);
  // Equal lists mean that no second network_status or event_sequence was appended.
  EXPECT_EQ(journal->at(0).event.ParamList, stored.ParamList);
  EXPECT_EQ(journal->at(0).event.UserProperty, stored.UserProperty);

  // A sink's failure report goes to the new client's cache.
  EventSendingFailHandler::HandleSendFailure(stored);
  // One saved event in the whole test: the sends above were all online and stored nothing.
  ASSERT_EQ(store->Saved().size(), 1u);
  EXPECT_EQ(store->Saved()[0], stored);
}

TEST(EventLogClientConfig, TheShortFormsTakeTheEnvironmentOfTheBuild) {
  using Flags = support::EnvDefinitionFlags;
  struct Case {
    Flags flags;
    const char* expected;
  };
  // PROD counts when it stands alone; together with QA or DEV the other flag wins, and no flag at
  // all gives dev.
  const Case cases[] = {{Flags::QA, "qa"},   {Flags::PROD, "prod"},         {Flags::DEV, "dev"},
                        {Flags::None, "dev"}, {Flags::QA | Flags::PROD, "qa"}, {Flags::DEV | Flags::PROD, "dev"}};
  for (const Case& c : cases) {
    support::VelmoraConfig::Env::OverrideEnvFlags(c.flags);
    EXPECT_EQ(EnvName(EventLogClientConfig::GetEnv()), c.expected) << static_cast<int>(c.flags);
    // This form takes no environment, so it must arrive at the same one as GetEnv.
    const EventLogClientConfig config(5, "KR", LoggerOptions::RemoteLog);
    EXPECT_EQ(config.EventLogConfig.Env, c.expected) << static_cast<int>(c.flags);
  }
  // The override outlives the test, so it is lifted here for the tests that run afterwards.
  support::VelmoraConfig::Env::OverrideEnvFlags(std::nullopt);
}

TEST(EventLogClientConfig, TheFullFormStampsTheConfigAndABlankCountryIsUnknown) {
  struct Case {
    std::optional<std::string> country;
    const char* expected;
  };
  // Spaces, an empty string and no value at all count alike as blank.
  const Case cases[] = {{"KR", "KR"}, {"  ", "UNKNOWN"}, {"", "UNKNOWN"}, {std::nullopt, "UNKNOWN"}};
  for (const Case& c : cases) {
    const EventLogClientConfig config(Env::prod, 5, c.country, LoggerOptions::RemoteLog);
    EXPECT_EQ(config.EventLogUserProperty.Country, c.expected);
    EXPECT_EQ(config.EventLogConfig, (EventLogConfig{5, "prod", 2, "1.1.0"}));
    EXPECT_EQ(config.EventLogUserProperty.Os, "EDITOR");
    // The configuration starts without a user; the id is filled in when an event is stamped.
    EXPECT_EQ(config.EventLogUserProperty.UserId, "");
    EXPECT_EQ(config.DefaultLoggerOptions, LoggerOptions::RemoteLog);
  }
}

}  // namespace
}  // namespace bc::analytics::test
