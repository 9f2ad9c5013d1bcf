#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "auth/session/auth_session_storage.h"
#include "auth/session/time_provider.h"
#include "platform/async/manual_clock.h"
#include "platform/async/task.h"
#include "platform/core/date_time.h"
#include "platform/engine/capture_sink.h"
#include "platform/sdk/credential_store/file_credential_store.h"
#include "support/log/log_level.h"
#include "testsupport/fake_auth_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::testsupport {

// One line of the auth package's logger, split into its parts.
struct AuthLogLine {
  std::string level;    // "VERBOSE", "DEBUG", "INFO", "WARNING", "ERROR"
  std::string member;   // the caller member the line names
  std::string message;  // the text after the package prefix
};

// The session store's clock in auth tests: the fixture's manual clock read
// as UTC from a fixed start, with a switch for "server time is known".
class AuthTestTimeProvider : public auth::ITimeProvider {
 public:
  AuthTestTimeProvider(const async::ManualClock& clock, core::DateTime start) : clock_(clock), start_(start) {}
  core::DateTime UtcNow() override;
  bool IsServerTime() override { return server_time; }
  core::DateTime DeviceUtcNow() override { return UtcNow(); }

  bool server_time = false;

 private:
  const async::ManualClock& clock_;
  core::DateTime start_;
};

// What every auth test stands on, made in this order and undone in reverse:
// - a capture of the console (nothing printed), read back as AuthLines();
// - the loopback FakeAuthServer, minting tokens on the manual clock;
// - the VelmoraAuthConfig asset with both auth server addresses on it;
// - a FileCredentialStore in a temporary folder as the default credential
//   store (Credentials().Reload() acts as an app restart);
// - a session store on the manual clock, published as the default instance
//   and read by the HTTP headers.
// Teardown fails the test for every request that carried "Authorization" to
// a public route. The manual clock is not installed as the default timer
// service: pass
// Clock() where a wait is wanted, or call UseManualClockAsDefault().
class AuthFixture {
 public:
  static core::DateTime StartTime();  // 2025-01-01 00:00 UTC

  AuthFixture();
  ~AuthFixture();
  AuthFixture(const AuthFixture&) = delete;
  AuthFixture& operator=(const AuthFixture&) = delete;

  FakeAuthServer& Server() { return *server_; }
  async::ManualClock& Clock() { return *clock_; }
  std::shared_ptr<async::ManualClock> ClockPtr() const { return clock_; }
  AuthTestTimeProvider& Time() { return *time_; }
  auth::AuthSessionStorage& Sessions() { return *sessions_; }
  std::shared_ptr<auth::AuthSessionStorage> SessionsPtr() const { return sessions_; }
  const std::filesystem::path& CredentialFolder() const { return folder_; }
  sdk::credential_store::FileCredentialStore& Credentials() { return *credentials_; }
  engine::LogCapture& Capture() { return capture_; }

  // The manual clock's time as UTC, from StartTime().
  core::DateTime UtcNow() const;
  void UseManualClockAsDefault();
  // Turns Verbose and Debug of the auth logger on (off in shipped builds).
  static void EnableAuthVerbose();

  // Lines of the auth logger, all or of one level ("ERROR", ...).
  std::vector<AuthLogLine> AuthLines(std::optional<std::string_view> level = std::nullopt) const;
  // Whether any captured console text contains `text`.
  bool Logged(std::string_view text) const { return capture_.Contains(text); }

  // Runs the main thread until the task ends (bounded in real time) and
  // returns its value; a task that does not end fails the test.
  template <typename T>
  T Await(const async::Task<T>& task) {
    RequireCompleted(PumpMainThreadUntilComplete(task));
    return task.Result();
  }
  void Await(const async::Task<void>& task) {
    RequireCompleted(PumpMainThreadUntilComplete(task));
    task.Result();
  }

 private:
  static void RequireCompleted(bool completed);

  engine::LogCapture capture_;
  std::shared_ptr<async::ManualClock> clock_;
  std::unique_ptr<FakeAuthServer> server_;
  std::filesystem::path folder_;
  std::shared_ptr<sdk::credential_store::FileCredentialStore> credentials_;
  std::shared_ptr<AuthTestTimeProvider> time_;
  std::shared_ptr<auth::AuthSessionStorage> sessions_;
  bool clock_installed_ = false;
};

}  // namespace bc::testsupport
