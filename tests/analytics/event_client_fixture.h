/*
 * Lets tests run the event client behind EventLoggerManager over fakes and see where each event
 * went. Install builds a client from the fixture's fields as they are at that moment; a sent event
 * then ends up in the shared journal, through the sinks, or in the recording store. The fakes are
 * shared by pointer, so a test can change connectivity or time after Install and the client sees
 * it. Replacing a pointer such as autoTrack has to happen before Install.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/event_log_client_config.h"
#include "analytics/event_logger_manager.h"
#include "analytics/sequence_storage.h"
#include "auth/session/auth_session_storage.h"
#include "platform/engine/capture_sink.h"
#include "support/log/package_loggers.h"
#include "testsupport/event_logging_fakes.h"
#include "testsupport/recording_event_logger.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::analytics::test {

// One sink kind that writes which kind got which event into a journal
// shared by all sinks, so the order across sinks shows.
class JournalSink final : public IEventLogger {
 public:
  struct Entry {
    LoggerOptions sink;
    GameEventLogData event;
  };
  JournalSink(LoggerOptions bit, std::shared_ptr<std::vector<Entry>> journal)
      : bit_(bit), journal_(std::move(journal)) {}

  LoggerOptions LoggerOption() const override { return bit_; }
  void SendGameEvent(const std::string& eventName, const EventLogParamList& parameters,
                     const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                     const EventLogUserProperty& userProperty) override {
    // The sink's own bit goes into the entry and also into the event's LoggerOptions. The options
    // the event was sent with are therefore not visible in the journal; tests read them from the
    // store instead.
    journal_->push_back({bit_, {eventName, parameters, itemTraces, config, userProperty, bit_}});
  }
  void SendCustomEvent(const std::string&, const std::string&, const EventValueMap&, const EventLogConfig&,
                       const EventLogUserProperty&) override {}

 private:
  LoggerOptions bit_;
  std::shared_ptr<std::vector<Entry>> journal_;
};

// The client over fakes: connectivity and server-time flags the test sets,
// a ManualClock wall time from 2026-12-29 10:15 UTC, the real session store
// and key-value store (in a fresh folder), and a recording offline cache.
class EventClientTest : public ::testing::Test {
 protected:
  static core::DateTime Start() { return core::DateTime::Create(2026, 12, 29, 10, 15, 0, 0, core::DateTimeKind::Utc); }

  EventClientTest() {
    // The folder is redirected before the session store is made below. That is why sessions is
    // assigned in this body and not by a member initializer, which would run earlier.
    folder_.UseAsPersistentDataPath();
    support::EventLoggingVLog::EnableFlags(support::LogLevel::Debug);
    sessions = std::make_shared<auth::AuthSessionStorage>(sessionClock);
  }

  // Console, attribution and remote-log sinks in this order, writing to `journal`.
  std::vector<std::shared_ptr<IEventLogger>> ThreeSinks() {
    return {std::make_shared<JournalSink>(LoggerOptions::Console, journal),
            std::make_shared<JournalSink>(LoggerOptions::Attribution, journal),
            std::make_shared<JournalSink>(LoggerOptions::RemoteLog, journal)};
  }

  EventLogClientConfig Config(LoggerOptions defaults, std::optional<std::string> country = "KR") const {
    return EventLogClientConfig(Env::qa, 77, std::move(country), defaults);
  }

  EventLoggerCollaborators Collaborators() {
    // Each call makes a new SequenceStorage, while the other collaborators are the fixture's own
    // objects and are shared by successive clients.
    return {connectivity, time, store, SequenceStorage::Create(time), sessions, autoTrack};
  }

  void Install(LoggerOptions defaults = LoggerOptions::Console | LoggerOptions::Attribution |
                                        LoggerOptions::RemoteLog) {
    EventLoggerManager::Initialize(ThreeSinks(), Config(defaults), Collaborators());
  }

  // The delivered events' parameter as text of the given name, in order.
  static std::vector<std::string> ParamNames(const GameEventLogData& event) {
    std::vector<std::string> names;
    for (const auto& param : event.ParamList) names.push_back(param.name);
    return names;
  }
  static EventValue Param(const GameEventLogData& event, const std::string& name) {
    // Searches from the back, so the client's appended parameter wins over a caller's parameter of
    // the same name: with network_status 9 from the caller and 0 from the client, the result is 0.
    // A missing name gives a default EventValue.
    for (auto it = event.ParamList.rbegin(); it != event.ParamList.rend(); ++it) {
      if (it->name == name) return it->value;
    }
    return {};
  }

  engine::testing_support::TempFolder folder_;
  // Members are initialized in declaration order: clock must come before utc, and utc before time
  // and sessionClock, which are built from it.
  std::shared_ptr<async::ManualClock> clock = std::make_shared<async::ManualClock>();
  std::shared_ptr<testsupport::ManualUtc> utc = std::make_shared<testsupport::ManualUtc>(clock, Start());
  std::shared_ptr<testsupport::ManualTimeProvider> time = std::make_shared<testsupport::ManualTimeProvider>(utc);
  std::shared_ptr<testsupport::ManualSessionClock> sessionClock =
      std::make_shared<testsupport::ManualSessionClock>(utc);
  std::shared_ptr<auth::AuthSessionStorage> sessions;
  std::shared_ptr<testsupport::FakeConnectivity> connectivity = std::make_shared<testsupport::FakeConnectivity>();
  std::shared_ptr<testsupport::RecordingEventStore> store = std::make_shared<testsupport::RecordingEventStore>();
  // Stays null unless a test sets it; session events are still sent then.
  std::shared_ptr<const IAutoTrackOptions> autoTrack;
  std::shared_ptr<std::vector<JournalSink::Entry>> journal = std::make_shared<std::vector<JournalSink::Entry>>();
  engine::LogCapture capture;
};

}  // namespace bc::analytics::test
