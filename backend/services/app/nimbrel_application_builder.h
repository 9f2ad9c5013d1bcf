#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "backend/core/common/app_builder.h"
#include "backend/core/log/logger.h"
#include "backend/services/account/account_manager.h"
#include "backend/services/account/account_manager_builder.h"
#include "backend/services/app/nimbrel_application.h"
#include "platform/async/task.h"
#include "platform/core/service_registry.h"
#include "platform/core/version.h"

namespace bc::backend {

// Builds the one application: BuildAccountManager is required; the logger
// and version are optional. BuildAsync checks, registers the engine folders,
// makes the application and refreshes its settings; a failed refresh fails
// the build.
class NimbrelApplication::Builder final
    : public AppBuilder<NimbrelApplication, NimbrelApplication::Builder, core::ServiceCollection> {
 public:
  using LoggerFactoryFunction = std::function<std::shared_ptr<ILogger>()>;
  using AccountManagerFactory = std::function<std::shared_ptr<backend::AccountManager>(AccountManagerBuilder&)>;

  // The version is the engine's application version; a text that is no
  // version raises FormatException.
  Builder();

  // A factory answering no logger leaves the default logger in place; no
  // factory raises ArgumentNullException naming "loggerFactory".
  Builder& SetLogger(LoggerFactoryFunction loggerFactory);
  // Raises FormatException for a text that is no version.
  Builder& OverrideAppVersion(std::string_view version);
  Builder& OverrideAppVersion(core::Version version);
  // Runs `build` at once on a new AccountManagerBuilder and keeps its manager.
  Builder& BuildAccountManager(const AccountManagerFactory& build);

  core::ServiceCollection& Services() override { return services_; }
  const LoggerFactoryFunction& LoggerFactory() const { return logger_factory_; }
  const std::optional<core::Version>& Version() const { return version_; }
  const std::shared_ptr<backend::AccountManager>& AccountManager() const { return account_manager_; }

 protected:
  async::Task<void> PreBuildAsync() override;
  std::shared_ptr<NimbrelApplication> CreateInstance() override;

 private:
  static async::Task<void> RegisterFileSystemHelperAsync(core::ServiceCollection& services, Builder& builder);
  static async::Task<void> RefreshSettingsAsync(NimbrelApplication& app);

  core::ServiceCollection services_;
  LoggerFactoryFunction logger_factory_;
  std::optional<core::Version> version_;
  std::shared_ptr<backend::AccountManager> account_manager_;
};

}  // namespace bc::backend
