/*
 * Fetches the settings document through a cloud function and answers version questions from the
 * cached copy. RefreshAsync checks dependencies, calls the function the asset names, parses the
 * reply and stores the result in one step; the getters load that pointer once and work on the
 * snapshot. Entries are handed out as pointers that share the document's ownership, so a refresh
 * does not invalidate them. The helpers at the top turn the document back into JSON for the debug
 * record.
 */
#include "backend/services/settings/app_setting_manager.h"

#include <algorithm>

#include "backend/core/protocol/record_json.h"
#include "backend/services/settings/app_setting_document.h"
#include "backend/services/settings/app_setting_extensions.h"
#include "backend/services/settings/nimbrel_config_asset.h"
#include "platform/core/enum_names.h"
#include "platform/core/errors.h"
#include "platform/sdk/cloud/cloud_functions.h"

namespace bc::backend {

namespace {

// Runs in the initializer list, where app_version_ needs a real value before the constructor body
// could check it.
core::Version RequireVersion(std::optional<core::Version> version) {
  if (!version) throw core::ArgumentNullException::ForParameter("version");
  return *version;
}

std::shared_ptr<ILogger> ChildOf(const std::shared_ptr<const ILogger>& parent) {
  if (parent == nullptr) throw core::ArgumentNullException::ForParameter("parentLogger");
  return parent->CreateChild("AppSettingManager", std::nullopt);
}

core::Json DateJson(const core::DateTime& date) { return date.ToRoundTripString(); }

core::Json NoticeJson(const MaintenanceNotice& notice) {
  return core::Json{{"StartDate", DateJson(notice.StartDate)},
                    {"EndDate", DateJson(notice.EndDate)},
                    {"UpdateAt", DateJson(notice.UpdateAt)},
                    {"DefaultLanguage", ToJsonValue(notice.DefaultLanguage)},
                    {"Messages", ToJsonValue(notice.Messages)}};
}

core::Json EntryJson(const AppVersionState& entry) {
  // Starts as an explicit object, so an entry with no resources is written as an empty object and
  // not as null.
  core::Json resources = core::Json::object();
  for (const auto& [category, state] : entry.Resources) resources[category] = state;
  return core::Json{{"Address", ToJsonValue(entry.Address)},
                    {"Resources", std::move(resources)},
                    {"IsReview", entry.IsReview},
                    {"AosServerStatus", core::EnumToString(entry.AosServerStatus)},
                    {"IosServerStatus", core::EnumToString(entry.IosServerStatus)},
                    {"MaintenanceNotice", entry.MaintenanceNotice ? NoticeJson(*entry.MaintenanceNotice) : nullptr},
                    {"AdditionalPayload", ToJsonValue(entry.AdditionalPayload)},
                    {"DisabledTime", entry.DisabledTime ? DateJson(*entry.DisabledTime) : nullptr}};
}

// The document as the refresh record's parameters.
core::Json DocumentJson(const AppSetting& document) {
  core::Json versions = core::Json::object();
  for (const auto& [key, entry] : document.AppVersions) versions[key] = EntryJson(entry);
  return core::Json{{"AppVersions", std::move(versions)}};
}

}  // namespace

// The cache begins as an empty document, not null, so lookups before the first refresh find
// nothing and do not raise. Members initialize in declaration order, so with both arguments
// missing the version is the one reported.
AppSettingManager::AppSettingManager(const std::shared_ptr<const ILogger>& parentLogger,
                                     std::optional<core::Version> version)
    : cache_(std::make_shared<const AppSetting>()),
      app_version_(RequireVersion(std::move(version))),
      logger_(ChildOf(parentLogger)) {}

async::Task<void> AppSettingManager::RefreshAsync() {
  const auto app = sdk::cloud::CloudApp::DefaultInstance();
  auto check = app.CheckAndFixDependenciesAsync();
  const auto status = co_await check;
  if (status != sdk::cloud::DependencyStatus::Available) {
    throw sdk::cloud::CloudException(static_cast<int>(status), core::EnumToString(status));
  }
  const auto asset = NimbrelConfigAsset::LoadOrThrow();
  auto call = app.Functions(asset->FunctionRegion).Callable(asset->FunctionName).CallAsync();
  const auto result = co_await call;
  auto document = ReadAppSettingDocument(result.ToString());
  std::shared_ptr<const AppSetting> cache;
  // A null document leaves the pointer null, and storing that makes GetCache raise; a document
  // with no versions is still a document and does not.
  if (document) cache = std::make_shared<const AppSetting>(std::move(*document));
  cache_.store(cache);
  // The JSON is built only when Debug is on, since that walks the whole document.
  if (logger_->IsEnabled(LogLevel::Debug)) {
    logger_->InternalDebug("refresh", cache ? std::optional<core::Json>(DocumentJson(*cache)) : std::nullopt);
  }
}

std::shared_ptr<const AppSetting> AppSettingManager::GetCache() const {
  auto cache = cache_.load();
  if (cache == nullptr) throw core::InvalidOperationException("cache is empty. please call 'RefreshAsync' first");
  return cache;
}

std::shared_ptr<const AppVersionState> AppSettingManager::GetAppVersionState(const core::Version& version) const {
  auto cache = GetCache();
  const auto found = cache->AppVersions.find(version.ToString());
  if (found == cache->AppVersions.end()) return nullptr;
  // Shares the document's ownership, so the entry outlives a later refresh.
  return std::shared_ptr<const AppVersionState>(cache, &found->second);
}

std::shared_ptr<const AppVersionState> AppSettingManager::GetCurrentAppVersionState() const {
  return GetAppVersionState(app_version_);
}

std::vector<NewVersion> AppSettingManager::GetNewVersions(support::PlatformType platform) const {
  auto cache = GetCache();
  std::vector<NewVersion> found;
  for (const auto& [key, entry] : cache->AppVersions) {
    const auto version = core::Version::TryParse(key);
    // With app version 1.9.0, keys 1.9.0 and 1.8.2 drop out here while 1.9.5 and 1.10.0 go on to
    // the platform check; a key that is no version is passed over without an error.
    if (!version || *version <= app_version_ || entry.IsReview) continue;
    if (!AppSettingExtensions::IsPublicOpenType(AppSettingExtensions::GetServerOpenType(entry, platform))) continue;
    found.emplace_back(*version, std::shared_ptr<const AppVersionState>(cache, &entry));
  }
  // The map orders keys as text, which puts 1.10.0 before 1.9.5; sorting by the parsed version
  // gives 1.9.5 and then 1.10.0.
  std::stable_sort(found.begin(), found.end(), [](const NewVersion& a, const NewVersion& b) { return a.first < b.first; });
  return found;
}

}  // namespace bc::backend
