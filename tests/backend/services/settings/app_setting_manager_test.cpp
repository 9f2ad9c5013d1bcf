/*
 * Exercises the settings manager end to end: a refresh loads the config asset, calls a fake cloud
 * function over HTTP, parses the answer and replaces the cached document that the getters read.
 * The fixture points the process-wide SDK settings and the resource registry at test doubles, and
 * its Refresh helper turns a failure into text. Tests set the fake's document or status first,
 * refresh, then query the manager. The tests at the end need no fixture and cover construction and
 * the status and resource lookup rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/settings/app_setting_extensions.h"
#include "backend/services/settings/app_setting_manager.h"
#include "backend/services/settings/nimbrel_config_asset.h"
#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "platform/sdk/cloud/http_cloud_sdk.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_log_writer.h"
#include "testsupport/settings_function_fake.h"

namespace bc::backend {
namespace {

using support::PlatformType;
using testing::HasSubstr;

// App 1.2.3: newer public keys, newer keys that must not count, and keys that are no version.
const std::string kDocument = R"({"AppVersions": {
  "1.2.2":     {"AosServerStatus": "Open"},
  "1.2.3":     {"AosServerStatus": "Open", "AdditionalPayload": "current"},
  "1.2.4":     {"AosServerStatus": "Open"},
  "1.3":       {"AosServerStatus": "PreClose"},
  "1.3.0":     {"AosServerStatus": 1},
  "2.0.0.0":   {"AosServerStatus": "Open", "IosServerStatus": "Open"},
  "1.5":       {"AosServerStatus": "Open", "IsReview": true},
  "1.6":       {"AosServerStatus": "Close"},
  "1.7":       {"AosServerStatus": "InternalOpen"},
  "beta":      {"AosServerStatus": "Open"},
  "9":         {"AosServerStatus": "Open"},
  "1.2.3.4.5": {"AosServerStatus": "Open"}
}})";

class AppSettingManagerTest : public ::testing::Test {
 protected:
  // The manager runs as version 1.2.3, the version the test document is written around. The
  // logger's minimum is Debug because the refresh record is written at that level and would
  // otherwise be filtered out.
  AppSettingManagerTest()
      : fake_("proj-1", NimbrelConfigAsset::DefaultRegion, NimbrelConfigAsset::DefaultFunctionName),
        writer_(std::make_shared<testsupport::RecordingLogWriter>()),
        manager_(Logger::Builder::FromParent(testsupport::LoggerWritingTo(writer_), "app")
                     .SetMinimumLevel(LogLevel::Debug)
                     .Build(),
                 core::Version(1, 2, 3)) {
    sdk::cloud::CloudSdk::SetSettings({fake_.BaseAddress(), "proj-1"});
    UseAsset(std::make_shared<NimbrelConfigAsset>());
  }
  ~AppSettingManagerTest() override { engine::Resources::Unregister("NimbrelConfigAsset"); }

  // The cache is cleared after registering, because an asset loaded earlier would otherwise keep
  // being used. The builder holds a share of the asset, so the object stays alive until it is
  // unregistered.
  static void UseAsset(std::shared_ptr<NimbrelConfigAsset> asset) {
    engine::Resources::Register("NimbrelConfigAsset", [asset] { return asset; });
    NimbrelConfigAsset::ClearCache();
  }

  // The refresh's error text, or "" when it succeeded.
  std::string Refresh() {
    auto task = manager_.RefreshAsync();
    // The main thread is pumped while waiting, so that work queued for it can run; blocking on the
    // result straight away could wait for work that this very thread has to do.
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    try {
      // Result() rethrows the task's failure, which is how the error text gets out.
      task.Result();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  // Keeps the manager's order, so the tests can check sorting as well as selection.
  std::vector<std::string> NewVersionTexts(PlatformType platform) const {
    std::vector<std::string> texts;
    for (const auto& [version, entry] : manager_.GetNewVersions(platform)) texts.push_back(version.ToString());
    return texts;
  }

  // Declaration order matters: members are initialised in this order, and the manager's logger is
  // built on writer_.
  testsupport::SettingsFunctionFake fake_;
  std::shared_ptr<testsupport::RecordingLogWriter> writer_;
  AppSettingManager manager_;
};

TEST_F(AppSettingManagerTest, FindsTheExactCurrentEntryAndOrdersTheNewPublicVersionsPerPlatform) {
  // Before the first refresh the getters answer null and empty. That differs from the state after
  // a null document, where they throw.
  EXPECT_EQ(manager_.GetCurrentAppVersionState(), nullptr);
  EXPECT_TRUE(manager_.GetNewVersions(PlatformType::Android).empty());
  fake_.SetDocument(kDocument);
  ASSERT_EQ(Refresh(), "");
  EXPECT_EQ(fake_.CallCount(), 1);

  auto current = manager_.GetCurrentAppVersionState();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->AdditionalPayload, "current");
  EXPECT_EQ(manager_.GetAppVersionState(core::Version(1, 2, 3, 0)), nullptr);

  // 1.2.2 is older and 1.2.3 is the running version. 1.5 is in review, 1.6 is closed and 1.7 is
  // open internally only. "beta", "9" and the five-part key are not versions. 1.3.0 counts because
  // the number 1 reads as Open.
  EXPECT_THAT(NewVersionTexts(PlatformType::Android), testing::ElementsAre("1.2.4", "1.3", "1.3.0", "2.0.0.0"));
  EXPECT_THAT(NewVersionTexts(PlatformType::IOS), testing::ElementsAre("2.0.0.0"));
  EXPECT_TRUE(NewVersionTexts(PlatformType::Editor).empty());
  EXPECT_TRUE(NewVersionTexts(PlatformType::StandAlone).empty());
}

TEST_F(AppSettingManagerTest, EachRefreshFetchesAgainAndWritesOneDebugRecord) {
  fake_.SetDocument(kDocument);
  ASSERT_EQ(Refresh(), "");
  ASSERT_EQ(Refresh(), "");
  // A refresh does not reuse the earlier answer: two refreshes make two calls.
  EXPECT_EQ(fake_.CallCount(), 2);
  const auto events = writer_->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].message, "refresh");
  EXPECT_EQ(events[0].level, LogLevel::Debug);
  EXPECT_EQ(events[0].category, "AppSettingManager");
  ASSERT_TRUE(events[0].parameters.has_value());
  // The record carries the document as structured data, with the status written as a name although
  // the input gave the number 1.
  EXPECT_EQ((*events[0].parameters)["AppVersions"]["1.3.0"]["AosServerStatus"], "Open");
}

TEST_F(AppSettingManagerTest, AFailedRefreshKeepsTheEarlierDocument) {
  fake_.SetDocument(kDocument);
  ASSERT_EQ(Refresh(), "");
  const auto before = manager_.GetCache();

  // The three failures strike at different stages: the HTTP status, text that is not JSON, and
  // valid JSON with an unknown status name. None of them may touch the cache.
  fake_.SetStatus(500);
  EXPECT_THAT(Refresh(), HasSubstr("500"));
  fake_.SetStatus(200);
  fake_.SetDocument("<html>not json</html>");
  EXPECT_NE(Refresh(), "");
  fake_.SetDocument(R"({"AppVersions": {"1.2.3": {"AosServerStatus": "Sideways"}}})");
  EXPECT_NE(Refresh(), "");

  EXPECT_EQ(manager_.GetCache(), before);
  // One success and three failures; the failed refreshes reached the function too.
  EXPECT_EQ(fake_.CallCount(), 4);
}

TEST_F(AppSettingManagerTest, ANullDocumentEmptiesTheCacheUntilTheNextSuccess) {
  fake_.SetDocument(kDocument);
  ASSERT_EQ(Refresh(), "");
  const auto kept_entry = manager_.GetCurrentAppVersionState();
  // Null is a successful answer, so unlike a failure it replaces the earlier document with
  // nothing.
  fake_.SetDocument("null");
  ASSERT_EQ(Refresh(), "");
  const std::string empty = "cache is empty. please call 'RefreshAsync' first";
  // The inner block checks the text, then rethrows so that the outer macro can check the type.
  EXPECT_THROW(
      {
        try {
          manager_.GetCache();
        } catch (const core::InvalidOperationException& error) {
          EXPECT_EQ(error.what(), empty);
          throw;
        }
      },
      core::InvalidOperationException);
  EXPECT_THROW(manager_.GetCurrentAppVersionState(), core::InvalidOperationException);
  EXPECT_THROW(manager_.GetNewVersions(PlatformType::Android), core::InvalidOperationException);
  // An entry taken earlier stays readable.
  EXPECT_EQ(kept_entry->AdditionalPayload, "current");

  fake_.SetDocument(kDocument);
  ASSERT_EQ(Refresh(), "");
  EXPECT_NE(manager_.GetCurrentAppVersionState(), nullptr);
}

TEST_F(AppSettingManagerTest, FailuresBeforeTheCallSendNothing) {
  // The test installs its own SDK object so that the driver can set the dependency status on it.
  auto sdk = std::make_shared<sdk::cloud::HttpCloudSdk>();
  sdk::cloud::CloudSdk::Set(sdk);
  sdk::cloud::CloudSdkDriver(*sdk).SetDependencyStatus(sdk::cloud::DependencyStatus::ServicesOutdated);
  EXPECT_EQ(Refresh(), "ServicesOutdated");
  // A second refresh, made by hand, because the helper keeps only the text and this one checks the
  // error code.
  try {
    auto task = manager_.RefreshAsync();
    ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    task.Result();
    ADD_FAILURE() << "the refresh succeeded";
  } catch (const sdk::cloud::CloudException& error) {
    EXPECT_EQ(error.ErrorCode(), 2);
  }

  // With the dependencies available again, the next failure can come only from the asset.
  sdk::cloud::CloudSdkDriver(*sdk).SetDependencyStatus(sdk::cloud::DependencyStatus::Available);
  // An app without the asset: no builder and no content file.
  engine::Resources::Unregister("NimbrelConfigAsset");
  const auto content = engine::Resources::Root();
  engine::Resources::SetRoot(std::filesystem::path(testing::TempDir()) / "no-content");
  // Without this, an asset cached by an earlier load could still be served and the refresh would
  // not fail.
  NimbrelConfigAsset::ClearCache();
  EXPECT_EQ(Refresh(), "NimbrelConfigAsset load fail");
  // The content root is shared by the process, and the next test reads the shipped file from it.
  engine::Resources::SetRoot(content);
  EXPECT_EQ(fake_.CallCount(), 0);
}

TEST_F(AppSettingManagerTest, TheAssetNamesTheFunctionAndRegion) {
  auto asset = std::make_shared<NimbrelConfigAsset>();
  // The fake serves the default region only, so a call to another region gets a 404 and is not
  // counted.
  asset->FunctionRegion = "europe-west1";
  UseAsset(asset);
  EXPECT_THAT(Refresh(), HasSubstr("404"));
  EXPECT_EQ(fake_.CallCount(), 0);

  // The shipped content file names the default function.
  engine::Resources::Unregister("NimbrelConfigAsset");
  // With the builder gone and the cache empty, the load falls back to the content file.
  NimbrelConfigAsset::ClearCache();
  auto shipped = NimbrelConfigAsset::LoadOrThrow();
  EXPECT_EQ(shipped->FunctionName, "nimbrel_app_settings_v2");
  EXPECT_EQ(shipped->FunctionRegion, "us-central1");
  EXPECT_EQ(Refresh(), "");
  EXPECT_EQ(fake_.CallCount(), 1);
}

TEST(AppSettingManagerConstruction, RequiresAVersionAndNamesItsLogger) {
  auto parent = testsupport::LoggerWritingTo(std::make_shared<testsupport::RecordingLogWriter>());
  EXPECT_THROW(
      {
        try {
          // A missing version is refused at construction, not at the first lookup.
          AppSettingManager manager(parent, std::nullopt);
        } catch (const core::ArgumentNullException& error) {
          EXPECT_THAT(error.what(), HasSubstr("version"));
          throw;
        }
      },
      core::ArgumentNullException);
  AppSettingManager manager(parent, core::Version(1, 0));
  // The manager makes a child logger with its own name and leaves the given one as the parent.
  EXPECT_EQ(manager.Logger()->Name(), "AppSettingManager");
  EXPECT_EQ(manager.Logger()->Parent(), parent);
  EXPECT_EQ(manager.AppVersion(), core::Version(1, 0));
}

TEST(AppSettingExtensionsTest, OpenTypeRules) {
  struct Case {
    int value;
    bool can_try_login;
    bool is_public;
  };
  // Values 1 and 4 allow a login and count as public, 2 does neither, and 3 allows a login without
  // being public. GetNewVersions lists public entries only.
  for (const Case& c : {Case{1, true, true}, Case{2, false, false}, Case{3, true, false}, Case{4, true, true}}) {
    const auto type = static_cast<ServerOpenType>(c.value);
    EXPECT_EQ(AppSettingExtensions::CanTryLogin(type), c.can_try_login) << c.value;
    EXPECT_EQ(AppSettingExtensions::IsPublicOpenType(type), c.is_public) << c.value;
  }
  // The numbers just outside the range. The document reader lets 5 through, so these rules are
  // where it is stopped, with the bare number as the message.
  for (int outside : {0, 5}) {
    for (auto rule : {&AppSettingExtensions::CanTryLogin, &AppSettingExtensions::IsPublicOpenType}) {
      try {
        rule(static_cast<ServerOpenType>(outside));
        ADD_FAILURE() << outside << " was accepted";
      } catch (const core::NotImplementedException& error) {
        EXPECT_EQ(error.what(), std::to_string(outside));
      }
    }
  }
}

TEST(AppSettingExtensionsTest, ServerOpenTypeByPlatformAndResourceLookup) {
  AppVersionState entry;
  entry.AosServerStatus = ServerOpenType::PreClose;
  entry.IosServerStatus = ServerOpenType::Open;
  entry.Resources["ui"].Version = 7;
  // The editor gets InternalOpen whatever the entry says, and WebGL, which has no status member of
  // its own, gets Close.
  EXPECT_EQ(AppSettingExtensions::GetServerOpenType(entry, PlatformType::Editor), ServerOpenType::InternalOpen);
  EXPECT_EQ(AppSettingExtensions::GetServerOpenType(entry, PlatformType::Android), ServerOpenType::PreClose);
  EXPECT_EQ(AppSettingExtensions::GetServerOpenType(entry, PlatformType::IOS), ServerOpenType::Open);
  EXPECT_EQ(AppSettingExtensions::GetServerOpenType(entry, PlatformType::WebGL), ServerOpenType::Close);

  ASSERT_NE(AppSettingExtensions::GetResourceVersion(&entry, "ui"), nullptr);
  EXPECT_EQ(AppSettingExtensions::GetResourceVersion(&entry, "ui")->Version, 7);
  // Resource names match by exact case. A null entry is allowed and gives null, as an unknown name
  // does.
  EXPECT_EQ(AppSettingExtensions::GetResourceVersion(&entry, "UI"), nullptr);
  EXPECT_EQ(AppSettingExtensions::GetResourceVersion(nullptr, "ui"), nullptr);
}

}  // namespace
}  // namespace bc::backend
