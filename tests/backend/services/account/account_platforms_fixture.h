#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "auth/agent/auth_agent.h"
#include "auth/providers/auth_provider.h"
#include "backend/core/connection/login_option.h"
#include "backend/core/connection/nimbrel_client.h"
#include "backend/core/log/logger_scope.h"
#include "backend/services/account/account_manager.h"
#include "backend/services/account/account_manager_host.h"
#include "platform/async/manual_clock.h"
#include "testsupport/auth_fixture.h"
#include "testsupport/fake_backend_server.h"
#include "testsupport/recording_auth_provider.h"
#include "testsupport/recording_log_writer.h"

namespace bc::backend::account_test {

// The application as the manager sees it: a logger, nothing to configure.
class LoggingHost final : public IAccountManagerHost {
 public:
  explicit LoggingHost(std::shared_ptr<ILogger> logger) : logger_(std::move(logger)) {}
  std::shared_ptr<ILogger> Logger() const override { return logger_; }
  void ConfigureLoginOption(LoginOption&) override {}

 private:
  std::shared_ptr<ILogger> logger_;
};

// Scripted stand-ins beside the real guest provider (the registry takes one
// of each class).
class GoogleStandIn : public testsupport::RecordingAuthProvider {
 public:
  GoogleStandIn() : RecordingAuthProvider(std::string(auth::PlatformTypeConst::SignInWithGoogle)) {}
};
class AppleStandIn : public testsupport::RecordingAuthProvider {
 public:
  AppleStandIn() : RecordingAuthProvider(std::string(auth::PlatformTypeConst::SignInWithApple)) {}
};

// A line as one of the two recorded loggers received it.
struct LogLine {
  LogLevel level;
  LogLayer layer;
  std::string message;
  friend bool operator==(const LogLine&, const LogLine&) = default;
};
void PrintTo(const LogLine& line, std::ostream* out);

// An account manager over the real auth agent against the loopback auth
// fake, and a real backend client against the loopback backend fake. The
// manager logs under the host's logger; the test body runs inside an
// ambient logger scope of its own, so each line shows which one it took.
class AccountPlatformsTest : public ::testing::Test {
 protected:
  AccountPlatformsTest();
  ~AccountPlatformsTest() override;

  // Signs the agent in on its own, as a completed login leaves it.
  auth::AuthenticateResult SignIn(const auth::PlatformAuthenticateResult& platformResult);
  auth::AuthenticateResult SignInAsGuest();
  // Opens the client and logs it in at the backend fake with the stored id token.
  void OpenAndLogIn();

  template <typename T>
  T Await(const async::Task<T>& task) {
    return fixture.Await(task);
  }

  std::vector<LogLine> ManagerLines() const { return LinesOf(*managerWriter); }
  std::vector<LogLine> AmbientLines() const { return LinesOf(*ambientWriter); }
  static LogLine Error(std::string message) { return {LogLevel::Error, LogLayer::Nimbrel, std::move(message)}; }
  static LogLine Info(std::string message) { return {LogLevel::Info, LogLayer::Nimbrel, std::move(message)}; }
  std::size_t RequestsTo(std::string_view method, std::string_view path) {
    return fixture.Server().RequestsTo(method, path).size();
  }

  testsupport::AuthFixture fixture;
  std::shared_ptr<GoogleStandIn> google = std::make_shared<GoogleStandIn>();
  std::shared_ptr<AppleStandIn> apple = std::make_shared<AppleStandIn>();
  std::shared_ptr<auth::AuthAgent> agent;
  testsupport::FakeBackendServer backend;
  async::ManualClock connectorClock;
  std::shared_ptr<NimbrelClient> client;
  std::shared_ptr<testsupport::RecordingLogWriter> managerWriter = std::make_shared<testsupport::RecordingLogWriter>();
  std::shared_ptr<testsupport::RecordingLogWriter> ambientWriter = std::make_shared<testsupport::RecordingLogWriter>();
  LoggingHost host{testsupport::LoggerWritingTo(managerWriter)};
  std::shared_ptr<AccountManager> manager;

 private:
  static std::vector<LogLine> LinesOf(const testsupport::RecordingLogWriter& writer);

  std::optional<LoggerScope> ambient_;
};

}  // namespace bc::backend::account_test
