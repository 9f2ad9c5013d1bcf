#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analytics/game_event.h"
#include "auth/agent/auth_agent.h"
#include "auth/providers/sign_in_with_guest_auth_provider.h"
#include "backend/core/connection/nimbrel_client.h"
#include "backend/services/account/account_manager.h"
#include "backend/services/account/account_manager_host.h"
#include "platform/async/manual_clock.h"
#include "testsupport/auth_fixture.h"
#include "testsupport/fake_backend_server.h"
#include "testsupport/recording_auth_provider.h"
#include "testsupport/recording_event_logger.h"
#include "testsupport/recording_log_writer.h"
#include "testsupport/scripted_auth_token_provider.h"

// Readable failures.
namespace bc::backend {
inline void PrintTo(NimbrelErrorCode code, std::ostream* out) { *out << core::EnumToString(code); }
inline void PrintTo(const AccountContext& context, std::ostream* out) {
  *out << context.ToString() << " with credentials \"" << context.credentials << '"';
}
}  // namespace bc::backend
namespace bc::backend::account_test {
// An event the client sent: its name, its parameters but the two the client
// adds, and the sink kinds it reached.
struct SentEvent {
  std::string EventName;
  analytics::EventLogParamList ParamList;
  analytics::LoggerOptions LoggerOptions = analytics::LoggerOptions::Default;
  friend bool operator==(const SentEvent&, const SentEvent&) = default;
};
inline void PrintTo(const SentEvent& event, std::ostream* out) {
  core::Json parameters = core::Json::array();
  for (const auto& parameter : event.ParamList) parameters.push_back({parameter.name, parameter.value});
  *out << event.EventName << " " << parameters.dump() << " options " << static_cast<int>(event.LoggerOptions);
}
}  // namespace bc::backend::account_test

namespace bc::backend::account_test {

// The guest sign-in as shipped, counting how often the platform was asked.
class CountingGuestProvider final : public auth::IAuthProvider {
 public:
  std::string PlatformType() const override { return guest_.PlatformType(); }
  async::Task<auth::PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<auth::IAuthExtraData> extraData,
                                                                  async::CancellationToken ct) override {
    ++calls;
    return guest_.AuthenticateAsync(std::move(extraData), ct);
  }
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) override {
    return guest_.TryRevokeAuthenticateAsync(ct);
  }

  int calls = 0;

 private:
  auth::SignInWithGuestAuthProvider guest_;
};

// The owning application: a Debug-level logger that keeps every record, and
// a fixed app version filled into each login option.
class RecordingHost final : public IAccountManagerHost {
 public:
  RecordingHost();

  std::shared_ptr<ILogger> Logger() const override { return logger_; }
  void ConfigureLoginOption(LoginOption& option) override;

  // Every record as one text: message, then the parameters as JSON.
  std::vector<std::string> Lines() const;
  bool Logged(const std::string& message) const;

  int configured = 0;
  std::shared_ptr<testsupport::RecordingLogWriter> writer = std::make_shared<testsupport::RecordingLogWriter>();

 private:
  std::shared_ptr<ILogger> logger_;
};

// An account manager as the game builds it, over the real auth agent with the
// guest provider and a real backend client, against the loopback auth and
// backend fakes; the event-logging client's console and attribution sinks
// record what it sends (SentEvents).
class AccountLoginTest : public ::testing::Test {
 protected:
  AccountLoginTest();
  ~AccountLoginTest() override;

  // The fake backend, short time-outs.
  LoginOption Option() const;
  // The auth fake mints a new id token per sign-in, so the backend fake
  // takes any; tests compare what it got with the agent's stored token.
  void AcceptEveryToken() { backend.SetRejectedTokenCode(0); }

  // A new run of the app over the same credential store: the old client is
  // closed, then a new session store, agent, client and manager are made.
  void Restart();

  template <typename T>
  T Await(const async::Task<T>& task) {
    return auth.Await(task);
  }
  // A full guest login that must succeed.
  LoginResult LogInAsGuest();

  // The login contexts the backend fake received, in order.
  std::vector<AccountContext> BackendLogins() const;
  // Fails the test for any record that carries one of the stored tokens.
  void ExpectNoTokenLogged(const std::vector<std::string>& tokens);

  testsupport::AuthFixture auth;
  testsupport::FakeBackendServer backend;
  async::ManualClock connectionClock;
  RecordingHost host;
  // Every event the client sent, in order.
  std::vector<SentEvent> SentEvents() const;

  std::shared_ptr<testsupport::RecordingEventLogger> consoleEvents =
      std::make_shared<testsupport::RecordingEventLogger>(analytics::LoggerOptions::Console);
  std::shared_ptr<testsupport::RecordingEventLogger> attributionEvents =
      std::make_shared<testsupport::RecordingEventLogger>(analytics::LoggerOptions::Attribution);
  std::shared_ptr<CountingGuestProvider> guest;
  // A second sign-in platform whose answer a test sets.
  std::shared_ptr<testsupport::RecordingAuthProvider> google;
  std::shared_ptr<auth::AuthAgent> agent;
  std::shared_ptr<NimbrelClient> client;
  std::unique_ptr<AccountManager> manager;

 private:
  void MakeAgentAndManager();
  void CloseClient();
};

}  // namespace bc::backend::account_test
