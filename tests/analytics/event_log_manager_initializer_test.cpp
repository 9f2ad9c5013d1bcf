#include "analytics/game/event_log_manager_initializer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/event_log_settings.h"
#include "analytics/event_logger_manager.h"
#include "analytics/game/event_log_manager.h"
#include "analytics/internet_connectivity.h"
#include "auth/session/auth_session_storage.h"
#include "platform/async/main_thread_context.h"
#include "platform/engine/engine.h"
#include "platform/sdk/attribution/attribution_sdk.h"
#include "platform/sdk/attribution/fake_attribution_sdk.h"
#include "support/config/velmora_config.h"
#include "support/connectivity/velmora_internet.h"
#include "support/http/session_values.h"
#include "testsupport/event_logging_fakes.h"
#include "testsupport/fake_event_collector.h"
#include "tests/analytics/cache/event_cache_fixture.h"
#include "tests/support/http/http_fixture.h"

namespace bc::analytics {
namespace {

using support::connectivity::IPing;
using support::connectivity::IPinger;
using support::connectivity::VelmoraInternet;
using testsupport::FakeEventCollector;

// Echoes that never answer: only the cached value the test sets counts.
struct SilentPinger : IPinger {
  struct Ping : IPing {
    bool IsDone() const override { return false; }
    int Time() const override { return -1; }
  };
  std::unique_ptr<IPing> StartPing(const std::string&) override { return std::make_unique<Ping>(); }
};

// The installed client as the game makes it: the real sinks and the
// process's cache, clock, sequence and session store under a fresh data
// folder; only connectivity is the test's, over a checker that never pings.
class InitializerTest : public testing_support::EventCacheTest {
 protected:
  InitializerTest() {
    auto session = std::make_shared<support::http::testing_support::FakeSessionValues>();
    session->account_id = "A1";
    support::http::SessionValues::Set(session);
    auto settings = EventLogSettings::Current();
    settings.collectorBaseAddress = collector_.BaseAddress();
    EventLogSettings::Set(settings);
    attribution_->initialized = true;
    sdk::attribution::AttributionSdk::Set(attribution_);
    support::VelmoraConfig::Env::OverrideEnvFlags(support::EnvDefinitionFlags::DEV);
    // The game sets the session store before its first scene.
    auto utc = std::make_shared<testsupport::ManualUtc>(
        clock_, core::DateTime::Create(2026, 12, 29, 10, 15, 0, 0, core::DateTimeKind::Utc));
    auth::AuthSessionStorage::SetDefaultInstance(
        std::make_shared<auth::AuthSessionStorage>(std::make_shared<testsupport::ManualSessionClock>(utc)));
  }

  ~InitializerTest() override {
    EventLoggerManager::Shutdown();
    auth::AuthSessionStorage::SetDefaultInstance(nullptr);
    internet_->StopCheckingLoop();
    support::VelmoraConfig::Env::OverrideEnvFlags(std::nullopt);
  }

  // Runs frames until `done` holds; loopback answers are waited for, bounded.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      async::MainThreadContext::Instance().WaitForWork(std::chrono::milliseconds(1));
      engine_.Step(0.02);
    }
    return true;
  }

  FakeEventCollector collector_;
  engine::Engine engine_{engine::Engine::Options{clock_.get()}};
  std::shared_ptr<sdk::attribution::FakeAttributionSdk> attribution_ =
      std::make_shared<sdk::attribution::FakeAttributionSdk>();
  std::shared_ptr<VelmoraInternet> internet_ = std::make_shared<VelmoraInternet>(
      std::make_shared<SilentPinger>(), [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; },
      clock_.get());
};

TEST_F(InitializerTest, TheInstalledClientRoutesByTheBuildAndPostsTheRecordToTheCollector) {
  EventLoggerCollaborators collaborators;
  collaborators.connectivity = std::make_shared<InternetConnectivity>(*internet_);
  EventLogManagerInitializer::InitializeEventLoggerManager(collaborators);
  ASSERT_TRUE(EventLoggerManager::IsInitialized());
  internet_->SetCachedConnectivity(true);

  // The game's front goes to the remote log alone; an event on the default
  // options reaches every sink in a development build.
  EventLogManager().SendEventLog("shop_imp", EventValueMap{{"placement", "Shop_Popup"}});
  EventLoggerManager::SendGameEvent("account_link", EventValueMap{{"type", "SIGN_IN_WITH_GOOGLE"}});
  ASSERT_TRUE(StepUntil([&] { return collector_.Requests().size() >= 2; }));
  // The sink's flush must end before the client is shut down, or its last
  // exchange is left suspended.
  ASSERT_TRUE(StepUntil([&] { return log_.Contains("Finish flushing..."); }));

  const auto requests = collector_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(collector_.MalformedOrders().empty());
  const char* expected[] = {"shop_imp", "account_link"};
  for (std::size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(requests[i].method, "POST");
    EXPECT_EQ(requests[i].account_id, "A1");
    ASSERT_TRUE(requests[i].record);
    EXPECT_EQ(requests[i].record->size(), 17u);
    EXPECT_EQ(requests[i].record->at("event_name"), expected[i]);
  }

  ASSERT_EQ(attribution_->events.size(), 1u);
  EXPECT_EQ(attribution_->events[0].name, "account_link");
  EXPECT_TRUE(log_.Contains("\"event_name\": \"account_link\""));
  EXPECT_FALSE(log_.Contains("\"event_name\": \"shop_imp\"")) << "no console line for the remote-only event";
}

}  // namespace
}  // namespace bc::analytics
