/*
 * Prepares an auth test by replacing process-wide defaults with the fixture's own objects, and
 * withdraws them on destruction, so two fixtures must not overlap. One manual clock drives both
 * the fake server's time and the session store's, so advancing it moves them together. Captured
 * log entries are split into level, member and message only when a test asks for them.
 */
#include "testsupport/auth_fixture.h"

#include <atomic>
#include <stdexcept>

#include <unistd.h>

#include <gtest/gtest.h>

#include "auth/agent/client/velmora_auth_config.h"
#include "auth/session/session_store_values.h"
#include "platform/async/timer_service.h"
#include "platform/engine/resources.h"
#include "support/http/session_values.h"
#include "support/log/package_loggers.h"

namespace bc::testsupport {
namespace {

constexpr std::string_view kConfigPath = "VelmoraAuthConfig";
// The bars on both sides make the search match a whole field, not part of a longer package name.
constexpr std::string_view kAuthPackage = "|Velmora.VelmoraAuth|";

// Process id and counter keep parallel processes and successive fixtures apart, as in bc-auth-41-0
// and bc-auth-41-1. An earlier process may have had the same id, so leftovers are removed first.
std::filesystem::path MakeFolder() {
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("bc-auth-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

core::DateTime AuthTestTimeProvider::UtcNow() {
  // Fractions of a millisecond are cut off: 1.9 ms after the clock's zero point reads as start
  // plus 1 ms.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock_.Now() - async::TimePoint{});
  return start_ + core::TimeSpan::FromMilliseconds(elapsed.count());
}

core::DateTime AuthFixture::StartTime() { return core::DateTime::Create(2025, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc); }

// Members initialize in the header's order: folder_ must stay before credentials_, and clock_
// before time_, which keeps a reference to the clock.
AuthFixture::AuthFixture()
    : clock_(std::make_shared<async::ManualClock>()),
      server_(std::make_unique<FakeAuthServer>()),
      folder_(MakeFolder()),
      credentials_(std::make_shared<sdk::credential_store::FileCredentialStore>(folder_)),
      time_(std::make_shared<AuthTestTimeProvider>(*clock_, StartTime())) {
  sdk::credential_store::CredentialStore::SetDefault(credentials_);
  server_->SetClock([time = time_] { return time->UtcNow(); });

  const std::string address = server_->BaseAddress();
  engine::Resources::Register(kConfigPath, [address] {
    auto config = std::make_shared<auth::VelmoraAuthConfig>();
    config->_prodAuthServerBaseUrl = address;
    config->_devAuthServerBaseUrl = address;
    config->_signInPageUrlForEditorMode = address;
    return config;
  });
  // Drops a config cached earlier, which could still hold another server's address.
  auth::VelmoraAuthConfig::ClearCache();

  sessions_ = std::make_shared<auth::AuthSessionStorage>(time_);
  auth::AuthSessionStorage::SetDefaultInstance(sessions_);
  support::http::SessionValues::Set(std::make_shared<auth::SessionStoreValues>());
}

AuthFixture::~AuthFixture() {
  // The server first, so nothing still in flight answers into a torn-down test.
  server_->Stop();
  // The fake only records a bearer sent to a public route; every auth test
  // fails on one here, whatever the route answered.
  for (const auto& violation : server_->Violations()) {
    // ADD_FAILURE records the failure and carries on, so the cleanup below still runs.
    ADD_FAILURE() << "\"Authorization\" sent to the public route " << violation.method << " " << violation.path;
  }
  support::http::SessionValues::Set(nullptr);
  auth::AuthSessionStorage::SetDefaultInstance(nullptr);
  sdk::credential_store::CredentialStore::SetDefault(nullptr);
  engine::Resources::Unregister(kConfigPath);
  auth::VelmoraAuthConfig::ClearCache();
  if (clock_installed_) async::TimerService::SetDefault(nullptr);
  // With an error_code, remove_all reports file system errors instead of throwing; an exception
  // leaving a destructor would end the process.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

core::DateTime AuthFixture::UtcNow() const { return time_->UtcNow(); }

void AuthFixture::UseManualClockAsDefault() {
  async::TimerService::SetDefault(clock_);
  clock_installed_ = true;
}

void AuthFixture::EnableAuthVerbose() {
  support::AuthVLog::EnableFlags(support::LogLevel::Verbose | support::LogLevel::Debug);
}

std::vector<AuthLogLine> AuthFixture::AuthLines(std::optional<std::string_view> level) const {
  std::vector<AuthLogLine> lines;
  for (const auto& entry : capture_.Entries()) {
    // "VLog|LEVEL|Velmora.VelmoraAuth|message"
    const auto& text = entry.message;
    const auto package = text.find(kAuthPackage);
    const auto first = text.find('|');
    // Without a level field, the first bar is the package marker's own, and the entry is skipped.
    if (package == std::string::npos || first == std::string::npos || first >= package) continue;
    AuthLogLine line;
    // With level ERROR, the first bar is at 4 and the marker at 10, so the level is the 5
    // characters from 5. Later bars stay in the message.
    line.level = text.substr(first + 1, package - first - 1);
    line.member = std::string(support::CallerMemberName(entry.location));
    line.message = text.substr(package + kAuthPackage.size());
    if (level && line.level != *level) continue;
    lines.push_back(std::move(line));
  }
  return lines;
}

void AuthFixture::RequireCompleted(bool completed) {
  // Throwing also stops Await before it reads the result; an ASSERT here would leave only this
  // helper.
  if (!completed) throw std::runtime_error("the auth task did not finish in time");
}

}  // namespace bc::testsupport
