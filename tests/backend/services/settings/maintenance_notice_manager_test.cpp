/*
 * Runs the notice manager on top of a real settings manager that is fed by a fake cloud function.
 * A refresh replaces the settings document, and the notice manager then finds the running
 * version's notice, checks its window and picks a message. Device clock, notice language, SDK
 * settings and resource registry are process-wide, so the fixture clears the clock, the language
 * and the asset after a test. The last test stands apart and checks a log record that is written
 * once a process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/log/logger_scope.h"
#include "backend/services/settings/maintenance_notice_manager.h"
#include "backend/services/settings/nimbrel_config_asset.h"
#include "backend/services/settings/notice_language.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/resources.h"
#include "platform/sdk/cloud/http_cloud_sdk.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_log_writer.h"
#include "testsupport/settings_function_fake.h"

namespace bc::backend {
namespace {

// 2026-12-29 06:00:00 and 06:30:00 UTC.
constexpr std::int64_t kStart = 1'798'524'000;
// Half an hour in seconds.
constexpr std::int64_t kEnd = kStart + 1800;

// A document with one version that holds nothing but a notice. The version key varies so that
// tests can miss the running version, and the English text varies so that they can tell one
// refresh from the next.
std::string Document(const std::string& current_version, const std::string& en_text) {
  return R"({"AppVersions": {")" + current_version + R"(": {"MaintenanceNotice": {
    "StartDate": {"_seconds": )" + std::to_string(kStart) + R"(}, "EndDate": {"_seconds": )" + std::to_string(kEnd) +
         R"(},
    "DefaultLanguage": "ko", "Messages": {"en": ")" + en_text + R"(", "ko": "korean"}}}}})";
}

// Scales seconds to the milliseconds the factory takes. The result counts as UTC, as the window
// check requires.
core::DateTime AtSecond(std::int64_t unix_seconds) { return core::DateTime::FromUnixMilliseconds(unix_seconds * 1000); }

class MaintenanceNoticeManagerTest : public ::testing::Test {
 protected:
  // The notice manager shares settings_, so a refresh made through settings_ is what it sees;
  // settings_ must be declared before it for that reason. The running version is 1.2.3.
  MaintenanceNoticeManagerTest()
      : fake_("proj-1", NimbrelConfigAsset::DefaultRegion, NimbrelConfigAsset::DefaultFunctionName),
        settings_(std::make_shared<AppSettingManager>(Logger::Default(), core::Version(1, 2, 3))),
        notices_(settings_) {
    sdk::cloud::CloudSdk::SetSettings({fake_.BaseAddress(), "proj-1"});
    auto asset = std::make_shared<NimbrelConfigAsset>();
    engine::Resources::Register("NimbrelConfigAsset", [asset] { return asset; });
    NimbrelConfigAsset::ClearCache();
  }
  ~MaintenanceNoticeManagerTest() override {
    engine::Resources::Unregister("NimbrelConfigAsset");
    // An empty function removes a source a test installed; left in place, it would fix the time or
    // the language for later tests.
    core::DeviceClock::SetSource({});
    SetNoticeLanguageSource({});
  }

  // ASSERT_TRUE leaves only this helper, not the calling test, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop as well. A failed refresh throws from Result().
  void Refresh(const std::string& document) {
    fake_.SetDocument(document);
    auto task = settings_->RefreshAsync();
    ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    task.Result();
  }

  testsupport::SettingsFunctionFake fake_;
  std::shared_ptr<AppSettingManager> settings_;
  MaintenanceNoticeManager notices_;
};

TEST_F(MaintenanceNoticeManagerTest, FindsTheRunningVersionsNoticeInItsWindow) {
  ASSERT_NO_FATAL_FAILURE(Refresh(Document("1.2.3", "english")));
  // Four probes around the two edges: the start second and the last second before the end are
  // inside, the end itself and the second before the start are outside.
  EXPECT_NE(notices_.GetMaintenanceNotice(AtSecond(kStart)), nullptr);
  EXPECT_NE(notices_.GetMaintenanceNotice(AtSecond(kEnd - 1)), nullptr);
  EXPECT_EQ(notices_.GetMaintenanceNotice(AtSecond(kEnd)), nullptr);
  EXPECT_EQ(notices_.GetMaintenanceNotice(AtSecond(kStart - 1)), nullptr);
  try {
    notices_.GetMaintenanceNotice(AtSecond(kStart).WithKind(core::DateTimeKind::Local));
    ADD_FAILURE() << "accepted a local time";
  } catch (const core::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Kind must be Utc (Parameter 'dateTime')");
  }

  // Only the exact key of the running version counts.
  ASSERT_NO_FATAL_FAILURE(Refresh(Document("1.2.3.0", "english")));
  EXPECT_EQ(notices_.GetMaintenanceNotice(AtSecond(kStart)), nullptr);
}

TEST_F(MaintenanceNoticeManagerTest, MessagesFollowTheClockTheLanguageAndEachRefresh) {
  // TryGetMessage takes no time and reads the device clock, so the clock is set a minute into the
  // window.
  core::DeviceClock::SetSource([] { return AtSecond(kStart + 60); });
  ASSERT_NO_FATAL_FAILURE(Refresh(Document("1.2.3", "english")));
  std::optional<std::string> message;
  // There is no Japanese text, so the notice's default "ko" answers.
  EXPECT_TRUE(notices_.TryGetMessage("ja", message));
  EXPECT_EQ(message, "korean");
  // With no language given, the player's language is asked first. It comes out as English here
  // although the notice's default is "ko", so this is not the fallback above.
  EXPECT_TRUE(notices_.TryGetMessage(message));
  EXPECT_EQ(message, "english");
  SetNoticeLanguageSource([] { return std::string("ko"); });
  EXPECT_TRUE(notices_.TryGetMessage(message));
  EXPECT_EQ(message, "korean");

  // The same manager gives the new text at once, so it does not hold on to a notice from the
  // earlier document.
  ASSERT_NO_FATAL_FAILURE(Refresh(Document("1.2.3", "updated")));
  EXPECT_TRUE(notices_.TryGetMessage("en", message));
  EXPECT_EQ(message, "updated");

  // At the end second the notice is over; the text exists but the call fails and clears the
  // output.
  core::DeviceClock::SetSource([] { return AtSecond(kEnd); });
  EXPECT_FALSE(notices_.TryGetMessage("en", message));
  EXPECT_FALSE(message);
}

TEST_F(MaintenanceNoticeManagerTest, AnEmptyCacheFailsEveryCall) {
  // The refresh itself succeeds but leaves the cache empty, and that is an error to the caller,
  // not "no notice".
  ASSERT_NO_FATAL_FAILURE(Refresh("null"));
  std::optional<std::string> message;
  EXPECT_THROW(notices_.GetMaintenanceNotice(AtSecond(kStart)), core::InvalidOperationException);
  EXPECT_THROW(notices_.TryGetMessage("en", message), core::InvalidOperationException);
}

TEST(MaintenanceNoticeManager, LogsThePlayersLanguageOnceAProcess) {
  // Earlier tests in this process may already have used up the single record, so the state that
  // remembers it is reset first.
  core::ResetAllStatics();
  auto writer = std::make_shared<testsupport::RecordingLogWriter>();
  auto scope = LoggerScope::Create(testsupport::LoggerWritingTo(writer), std::nullopt);
  // The language and the logger scope must be in place before the first manager is built, because
  // construction is what logs.
  SetNoticeLanguageSource([] { return std::string("ko"); });
  auto settings = std::make_shared<AppSettingManager>(Logger::Default(), core::Version(1, 0));
  MaintenanceNoticeManager first(settings);
  MaintenanceNoticeManager second(settings);
  SetNoticeLanguageSource({});
  // Two managers were built but one record exists.
  EXPECT_EQ(writer->Messages(), std::vector<std::string>{"[MaintenanceNoticeManager] language is ko"});
}

}  // namespace
}  // namespace bc::backend
