#pragma once

// Download runs against the loopback storage and settings fakes, with the
// persistent data path in a fresh folder and the main thread pumped by the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/core/connection/nimbrel_callback.h"
#include "backend/services/resource/deploy_config.h"
#include "backend/services/resource/download_fail_exception.h"
#include "backend/services/resource/encryption.h"
#include "backend/services/resource/resource_manager.h"
#include "backend/services/settings/app_setting_manager.h"
#include "backend/services/settings/nimbrel_config_asset.h"
#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "platform/sdk/cloud/cloud_functions.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_log_writer.h"
#include "testsupport/resource_archive_fixture.h"
#include "testsupport/settings_function_fake.h"
#include "testsupport/storage_fake.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::backend::test {

namespace fs = std::filesystem;

inline constexpr std::string_view kConstant = "test-key-constant-0022";
inline constexpr const char* kProject = "proj-res";
inline constexpr const char* kVersion = "1.2.3";

// (relative path, text) of one archive.
using Files = std::map<std::string, std::string>;

class ResourceRunTest : public ::testing::Test {
 protected:
  ResourceRunTest()
      : settings_(kProject, NimbrelConfigAsset::DefaultRegion, NimbrelConfigAsset::DefaultFunctionName) {
    NimbrelCallback::Init();
    folder_.UseAsPersistentDataPath();
    ResourceKeySettings::SetConstant(std::string(kConstant));
    sdk::cloud::CloudSdk::SetSettings({settings_.BaseAddress(), kProject, storage_.BaseAddress()});
    engine::Resources::Register("NimbrelConfigAsset", [] { return std::make_shared<NimbrelConfigAsset>(); });
    NimbrelConfigAsset::ClearCache();
    manager_ = MakeManager(kVersion);
  }
  ~ResourceRunTest() override {
    engine::Resources::Unregister("NimbrelConfigAsset");
    NimbrelConfigAsset::ClearCache();
  }

  // A manager of an application at `version`, its settings refreshed.
  std::shared_ptr<ResourceManager> MakeManager(const char* version) {
    auto settings = std::make_shared<AppSettingManager>(logger_, core::Version::Parse(version));
    WriteDocument();
    auto refreshing = settings->RefreshAsync();
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(refreshing));
    refreshing.Result();
    return std::make_shared<ResourceManager>(logger_, settings);
  }

  // Puts an archive of `files` into the bucket and names it in the settings.
  ResourceVersionState Publish(const std::string& category, std::int64_t version, const Files& files) {
    testsupport::ResourceArchiveFixture archive(testsupport::ResourceArchiveFixture::KeyText(kProject, version, kConstant));
    for (const auto& [name, text] : files) archive.AddText(name, text);
    return PublishBytes(category, version, archive.Finish());
  }
  ResourceVersionState PublishBytes(const std::string& category, std::int64_t version, const crypto::Bytes& bytes) {
    const auto written = testsupport::ResourceArchiveFixture::Describe(bytes);
    storage_.Put(Bucket(), ResourceCommon::GetRemotePath(category, version), std::string(bytes.begin(), bytes.end()));
    ResourceVersionState state;
    state.Version = version;
    state.Size = written.Size;
    state.Hash = written.Hash;
    published_[category] = state;
    Refresh();
    return state;
  }

  void Refresh() {
    WriteDocument();
    auto refreshing = manager_->AppSettingManager()->RefreshAsync();
    ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(refreshing));
    refreshing.Result();
  }

  static std::string Bucket() { return ResourceCommon::GetBucketName(kProject); }
  int Gets(const std::string& category, std::int64_t version) const {
    return storage_.GetCount(Bucket(), ResourceCommon::GetRemotePath(category, version));
  }

  // Ends the run, pumping the main thread for it.
  static async::Task<ResourceManager::LoaderMap> Finish(async::Task<ResourceManager::LoaderMap> run) {
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(run));
    return run;
  }

  // Every file of one enumeration, or the failure that ended it.
  static Files Drain(const ResourceLoader& loader) {
    Files files;
    auto sequence = loader.LoadAsync();
    for (;;) {
      auto step = sequence.MoveNextAsync();
      EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(step));
      if (!step.Result()) return files;
      const auto& file = sequence.Current();
      files[file.RelativePath] = std::string(file.Bytes.begin(), file.Bytes.end());
    }
  }

  fs::path Persistent() const { return folder_.Path(); }
  fs::path CacheFolder(const std::string& category) const {
    return Persistent() / "NimbrelResourceCache" / "cachefiles.default" / category;
  }
  fs::path HistoryFile(const std::string& category) const {
    return Persistent() / "NimbrelResourceCache" / "cachefiles.extracted" / (".history." + category + ".json");
  }
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::testing_support::TempFolder folder_;
  testsupport::StorageFake storage_;
  testsupport::SettingsFunctionFake settings_;
  std::shared_ptr<testsupport::RecordingLogWriter> log_ = std::make_shared<testsupport::RecordingLogWriter>();
  std::shared_ptr<ILogger> logger_ = testsupport::LoggerWritingTo(log_);
  std::map<std::string, ResourceVersionState> published_;
  std::shared_ptr<ResourceManager> manager_;

 private:
  void WriteDocument() {
    core::Json resources = core::Json::object();
    for (const auto& [category, state] : published_) resources[category] = state;
    settings_.SetDocument(core::Json{{"AppVersions", {{kVersion, {{"Resources", resources}}}}}}.dump());
  }
};

// The error as an E, or null; valid while `error` lives.
template <typename E>
const E* ErrorAs(const std::exception_ptr& error) {
  if (!error) return nullptr;
  try {
    std::rethrow_exception(error);
  } catch (const E& e) {
    return &e;
  } catch (...) {
  }
  return nullptr;
}

inline std::string MessageOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace bc::backend::test
