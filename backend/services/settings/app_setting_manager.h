#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "backend/core/log/logger.h"
#include "backend/core/protocol/app_version_state.h"
#include "backend/core/protocol/client_environment.h"
#include "backend/services/settings/app_setting.h"
#include "platform/async/task.h"
#include "platform/core/version.h"
#include "support/config/app_env.h"

namespace bc::backend {

// A newer version a player may update to, with its entry.
using NewVersion = std::pair<core::Version, std::shared_ptr<const AppVersionState>>;

// Fetches the application settings from the project's cloud function and
// answers the client's questions on them. One per process, owned by the
// application. The cache is one atomic reference replaced whole, so a
// reader on any thread sees the old or the new document, never a partial one.
class AppSettingManager {
 public:
  // A missing version raises ArgumentNullException naming "version"; the
  // logger is the child "AppSettingManager" of `parentLogger`.
  AppSettingManager(const std::shared_ptr<const ILogger>& parentLogger, std::optional<core::Version> version);

  const core::Version& AppVersion() const { return app_version_; }
  const std::shared_ptr<ILogger>& Logger() const { return logger_; }

  // Fetches and reads the document, then makes it the cache. Any failure
  // (dependency check, missing asset, the call, the read) propagates and
  // leaves the previous cache in place. The manager must outlive the task.
  async::Task<void> RefreshAsync();

  // The cached document; raises InvalidOperationException once a refresh
  // stored the JSON literal null, until a later refresh succeeds.
  std::shared_ptr<const AppSetting> GetCache() const;
  // The entry whose key is exactly the version's text form, or null.
  std::shared_ptr<const AppVersionState> GetAppVersionState(const core::Version& version) const;
  std::shared_ptr<const AppVersionState> GetCurrentAppVersionState() const;
  // Entries whose key parses as a version above AppVersion, not in review and
  // public on `platform`, ascending by version (equal versions in key order).
  std::vector<NewVersion> GetNewVersions(support::PlatformType platform = ClientEnvironment::GetPlatformType()) const;

 private:
  std::atomic<std::shared_ptr<const AppSetting>> cache_;
  core::Version app_version_;
  std::shared_ptr<ILogger> logger_;
};

}  // namespace bc::backend
