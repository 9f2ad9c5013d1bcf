/*
 * Drives the game's event API through recording sinks and a fake attribution SDK, then compares
 * what arrived. In the routing tests, events go in through the manager, the static client or the
 * shell component, and the sinks append each delivery to one shared journal. The attribution tests
 * instead read the ordered call list that the fake SDK keeps. The event client and the SDK are
 * both process-wide, so a test has to put its own in place before it sends or starts anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/game/attribution_manager.h"
#include "analytics/game/event_log_manager.h"
#include "analytics/game/event_log_manager_initializer.h"
#include "analytics/event_payload_factory.h"
#include "analytics/stringifier.h"
#include "platform/core/errors.h"
#include "platform/sdk/attribution/attribution_sdk.h"
#include "platform/sdk/attribution/fake_attribution_sdk.h"
#include "analytics/event_log_settings.h"
#include "analytics/sinks/attribution_event_logger.h"
#include "shell/Manager/event_log_manager_component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "support/config/velmora_config.h"
#include "tests/analytics/event_client_fixture.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::analytics::test {
namespace {

using sdk::attribution::ConsentData;
using sdk::attribution::FakeAttributionSdk;

// Gives the sinks an event of this name arrived at, in journal order and with one element per
// delivery. Comparing the result with a whole vector therefore also catches a second delivery to
// the same sink, and an event nobody received gives an empty vector.
std::vector<LoggerOptions> Reached(const std::vector<JournalSink::Entry>& journal, const std::string& name) {
  std::vector<LoggerOptions> sinks;
  for (const auto& entry : journal) {
    if (entry.event.EventName == name) sinks.push_back(entry.sink);
  }
  return sinks;
}

// Runs the same three events under three builds. Only account_link is expected to change its sinks
// with the build; the shop event and the funnel step go to the remote log alone in all three.
TEST_F(EventClientTest, TheGameEventsGoWhereTheBuildRoutesThem) {
  constexpr auto kConsole = LoggerOptions::Console;
  constexpr auto kAttribution = LoggerOptions::Attribution;
  constexpr auto kRemote = LoggerOptions::RemoteLog;
  struct Case {
    const char* name;
    support::EnvDefinitionFlags build;
    std::vector<LoggerOptions> accountLink;
  };
  const Case cases[] = {
      {"production", support::EnvDefinitionFlags::PROD, {kRemote}},
      {"development", support::EnvDefinitionFlags::DEV, {kConsole, kAttribution, kRemote}},
      {"QA", support::EnvDefinitionFlags::QA, {kConsole, kAttribution, kRemote}},
  };
  const EventLogManager manager;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags come first because DefaultOptions() is called on the next line, and the build is
    // the only input that differs between the cases.
    support::VelmoraConfig::Env::OverrideEnvFlags(c.build);
    Install(EventLogManagerInitializer::DefaultOptions());
    // The journal outlives the loop pass. Without clearing it, the second case would find shop_imp
    // twice and the one-element comparisons would fail.
    journal->clear();

    manager.SendEventLog("shop_imp", EventValueMap{{"placement", "Shop_Popup"}});
    EventLoggerManager::SendGameEvent("account_link", EventValueMap{{"type", "SIGN_IN_WITH_GOOGLE"}});
    manager.SendEventFunnel(0, 1270);

    EXPECT_EQ(Reached(*journal, "shop_imp"), std::vector<LoggerOptions>{kRemote});
    EXPECT_EQ(Reached(*journal, "account_link"), c.accountLink);
    EXPECT_EQ(Reached(*journal, "funnel_insight"), std::vector<LoggerOptions>{kRemote});
  }
  // The funnel step is the last event sent and reaches one sink, so the last journal entry is its
  // delivery from the final pass. The reference stays usable because nothing is sent after it.
  const GameEventLogData& funnel = journal->back().event;
  const core::Json record = core::ParseJson(Stringifier::FromObject(EventPayloadFactory::CreateGameEventPayload(
      funnel.EventName, funnel.ParamList, funnel.ItemTraceList, funnel.Config, funnel.UserProperty)));
  // SendEventFunnel(0, 1270) supplies two parameters, type and id, which the payload holds as the
  // texts "0" and "1270". The client appends the other two after them, with network_status first.
  ASSERT_EQ(record["params"].size(), 4u);
  EXPECT_EQ(record["params"][0], (core::Json{{"name", "type"}, {"value", "0"}}));
  EXPECT_EQ(record["params"][1], (core::Json{{"name", "id"}, {"value", "1270"}}));
  EXPECT_EQ(record["params"][2]["name"], "network_status");
}

// The parameter name "message" is also a key that the attribution sink writes itself, so that sink
// throws. The real sink stands between two recording ones to show that its exception neither
// reaches the caller nor keeps the event from the sink after it.
TEST_F(EventClientTest, AParameterNamedLikeAnAttributionKeyFailsOnlyTheAttributionSink) {
  auto sdk = std::make_shared<FakeAttributionSdk>();
  sdk->initialized = true;
  sdk::attribution::AttributionSdk::Set(sdk);
  EventLoggerManager::Initialize({std::make_shared<JournalSink>(LoggerOptions::Console, journal),
                                  std::make_shared<AttributionEventLogger>(),
                                  std::make_shared<JournalSink>(LoggerOptions::RemoteLog, journal)},
                                 Config(LoggerOptions::All), Collaborators());

  EventLoggerManager::SendGameEvent("clash", EventValueMap{{"message", "x"}});
  EventLoggerManager::SendGameEvent("fine", EventValueMap{{"placement", "Shop_Popup"}});

  EXPECT_EQ(Reached(*journal, "clash"), (std::vector<LoggerOptions>{LoggerOptions::Console, LoggerOptions::RemoteLog}));
  const auto entries = capture.Entries();
  // One error line in total: the clash is reported once, for the one sink that refused it, and the
  // second event adds none.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const engine::LogEntry& e) { return e.severity == engine::LogSeverity::Error; }),
            1);
  ASSERT_EQ(sdk->events.size(), 1u);
  EXPECT_EQ(sdk->events[0].name, "fine");
  EXPECT_EQ(sdk->events[0].values.Get("placement"), "Shop_Popup");
  // Numbers belong to events, not to successful deliveries, so a sink that refuses an event sees a
  // gap in the sequence.
  EXPECT_EQ(sdk->events[0].values.Get("event_sequence"), "2") << "the failed event still took number 1";
}

// Installs Console as the default so that the two routes can be told apart: a named event with
// Default routing follows the installed option, while a funnel step still goes to the remote log.
TEST_F(EventClientTest, TheRootsAnalyticsManagerSendsFunnelStepsAndNamedEventsTheGamesWay) {
  Install(LoggerOptions::Console);
  shell::EventLogManagerComponent component;

  component.SendEventFunnel(0, 7);
  component.SendGameEvent("match_reconnect", core::Json{{"game_mode", 2}, {"wave", 5}}, shell::EventRouting::Default);

  EXPECT_EQ(Reached(*journal, "funnel_insight"), std::vector<LoggerOptions>{LoggerOptions::RemoteLog});
  ASSERT_EQ(Reached(*journal, "match_reconnect"), std::vector<LoggerOptions>{LoggerOptions::Console});
  const GameEventLogData& reconnect = journal->back().event;
  // The JSON object's keys become parameters in the order written, and the client's own two
  // follow. That puts wave at index 1, where its number 5 turns into the text "5".
  EXPECT_EQ(ParamNames(reconnect), (std::vector<std::string>{"game_mode", "wave", "network_status", "event_sequence"}));
  EXPECT_EQ(Stringifier::FromObject(reconnect.ParamList[1].value), "5");
}

// A plain TEST, not the client fixture, because the case needs a process state in which no client
// is installed. Constructing the manager is allowed in that state; the exception comes with each
// send.
TEST(EventLogManager, BeforeTheClientIsInstalledItRaisesTheClientsError) {
  const EventLogManager manager;
  EXPECT_THROW(manager.SendEventFunnel(0, 1), core::InvalidOperationException);
  EXPECT_THROW(manager.SendEventLog("shop_imp", {}), core::InvalidOperationException);
}

// Plays both consent roles from two settable fields, so one object can be passed for both
// interface parameters. It reports itself as initialised, its tasks are already complete, and it
// stores no change handler, which means that a test has to set the fields before the call that
// reads them.
struct FixedConsent final : support::user_agreement::IConsentSdkService, support::user_agreement::IGdprHelper {
  bool gdpr = false;
  support::user_agreement::ConsentResult result;

  bool IsGdprRequired() override { return gdpr; }
  bool IsInitialized() const override { return true; }
  support::user_agreement::ConsentResult ConsentResult() override { return result; }
  core::HandlerId AddConsentChanged(std::function<void(support::user_agreement::ConsentResult)>) override {
    return 0;
  }
  bool RemoveConsentChanged(core::HandlerId) override { return false; }
  async::Task<void> InitializeAsync(async::CancellationToken) override { return async::CompletedTask(); }
  async::Task<void> ShowConsentFormAsync(async::CancellationToken) override { return async::CompletedTask(); }
  async::Task<bool> ShowConsentFormIfRequiredAsync(async::CancellationToken) override {
    return async::Task<bool>::FromResult(false);
  }
  bool CanShowAds() override { return result.CanShowAds; }
  bool CanShowPersonalizedAds() override { return result.CanShowPersonalizedAds; }
  bool IsConsentFormRequired() override { return false; }
  bool IsConsentFormAvailable() override { return false; }
};

class AttributionManagerTest : public support::testing_support::EngineFixture {};

// No engine frame is stepped between AddComponent and the checks, so the component has to make its
// SDK calls while it is being added.
TEST_F(AttributionManagerTest, MakingTheObjectSetsTheSdkUpWithTheBuildsKeysAndKeepsItAcrossScenes) {
  auto sdk = std::make_shared<FakeAttributionSdk>();
  // Has to precede AddComponent, which talks to whatever SDK is set at that moment.
  sdk::attribution::AttributionSdk::Set(sdk);
  engine::GameObject& object = engine::SceneManager::GetActiveScene()->CreateGameObject("AttributionManager");

  object.AddComponent<AttributionManager>();

  const EventLogSettings settings = EventLogSettings::Current();
  // Compared as a whole list, so the order counts too: initialisation first, then the debug flag.
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"InitSdk", "SetIsDebug"}));
  EXPECT_EQ(sdk->inits, (std::vector<FakeAttributionSdk::InitCall>{
                            {settings.attributionDevKey, settings.attributionAppId, "AttributionManager"}}));
  EXPECT_EQ(sdk->debug_settings, std::vector<bool>{false});
  const auto kept = engine::SceneManager::DontDestroyOnLoadScene().GetRootGameObjects();
  // Looks for the address of the object made above, so a copy with the same name would not pass.
  EXPECT_NE(std::find(kept.begin(), kept.end(), &object), kept.end());
}

// Under GDPR the two ad permissions are passed on as ads first, personalised second. Outside it
// they have no influence: the third case allows nothing and the fourth allows both, yet both
// expect the same non-GDPR consent value.
TEST_F(AttributionManagerTest, StartPassesTheConsentStateAndANonEmptyUserIdThenStartsTheSdk) {
  struct Case {
    const char* name;
    bool gdpr;
    bool ads;
    bool personalised;
    std::string userId;
    ConsentData consent;
    std::vector<std::string> calls;
  };
  // The order is part of the expectation: the user id and the consent have to be handed over
  // before StartSdk. With an empty id the first call is left out altogether, not made with an
  // empty text.
  const std::vector<std::string> withId{"SetCustomerUserId", "SetConsentData", "EnableTcfDataCollection",
                                        "StartSdk"};
  const std::vector<std::string> withoutId{"SetConsentData", "EnableTcfDataCollection", "StartSdk"};
  const Case cases[] = {
      {"GDPR, ads but not personalised", true, true, false, "A1", ConsentData::ForGdprUser(true, false), withId},
      {"GDPR, nothing allowed", true, false, false, "A1", ConsentData::ForGdprUser(false, false), withId},
      {"outside GDPR", false, false, false, "A1", ConsentData::ForNonGdprUser(), withId},
      {"no account id", false, true, true, "", ConsentData::ForNonGdprUser(), withoutId},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fake for each case starts with empty call lists, so the exact comparisons below see
    // one start only.
    auto sdk = std::make_shared<FakeAttributionSdk>();
    sdk::attribution::AttributionSdk::Set(sdk);
    FixedConsent consent;
    consent.gdpr = c.gdpr;
    consent.result = {c.ads, c.personalised};

    // The start message of an earlier case could otherwise satisfy the log check at the end of
    // this one.
    capture_.Clear();
    AttributionManager::StartAttribution(c.userId, consent, consent);

    EXPECT_EQ(sdk->calls, c.calls);
    EXPECT_EQ(sdk->consents, std::vector<ConsentData>{c.consent});
    EXPECT_EQ(sdk->tcf_collection_settings, std::vector<bool>{true});
    EXPECT_EQ(sdk->start_calls, 1);
    // An empty account id has to leave no trace in the SDK, so the expected list is empty and does
    // not hold one empty string.
    const std::vector<std::string> ids = c.userId.empty() ? std::vector<std::string>{} : std::vector{c.userId};
    EXPECT_EQ(sdk->customer_user_ids, ids);
    EXPECT_TRUE(Logged("The attribution SDK was started."));
  }
}

}  // namespace
}  // namespace bc::analytics::test
