#pragma once

#include <memory>

#include "backend/core/connection/login_option.h"
#include "backend/core/connection/rpc_getter.h"
#include "backend/core/log/logger.h"
#include "backend/services/account/account_manager.h"
#include "backend/services/account/account_manager_host.h"
#include "backend/services/resource/resource_manager.h"
#include "backend/services/settings/app_setting_manager.h"
#include "backend/services/settings/maintenance_notice_manager.h"
#include "platform/async/task.h"
#include "platform/core/service_registry.h"
#include "platform/core/version.h"

namespace bc::backend {

// The root of the backend client: its logger, settings, account, resource and
// notice managers, and the service provider holding all of them. Made only by
// Builder::BuildAsync, which also fetches the settings once; nothing in it
// changes after construction. The caller keeps it alive until DisposeAsync
// has ended.
class NimbrelApplication final : public IAccountManagerHost {
 public:
  class Builder;

  // Registers everything on the builder's collection, then binds the account
  // manager to this application.
  explicit NimbrelApplication(Builder& builder);
  // Unbinds the account manager, which may outlive the application.
  ~NimbrelApplication() override;
  NimbrelApplication(const NimbrelApplication&) = delete;
  NimbrelApplication& operator=(const NimbrelApplication&) = delete;

  std::shared_ptr<ILogger> Logger() const override { return logger_; }
  const std::shared_ptr<backend::AppSettingManager>& AppSettingManager() const { return app_setting_manager_; }
  const std::shared_ptr<backend::AccountManager>& AccountManager() const { return account_manager_; }
  const std::shared_ptr<backend::ResourceManager>& ResourceManager() const { return resource_manager_; }
  const std::shared_ptr<backend::MaintenanceNoticeManager>& MaintenanceNoticeManager() const {
    return maintenance_notice_manager_;
  }
  // The version the app was built with.
  const core::Version& Version() const { return app_setting_manager_->AppVersion(); }
  IRpcGetter& RpcGetter() const { return account_manager_->RpcGetter(); }
  // The application itself is registered without ownership: what is resolved
  // from here is valid while the application lives.
  const std::shared_ptr<core::ServiceProvider>& Services() const { return services_; }

  // The app version and its settings entry (none when the settings have no
  // entry for it). Raises the settings' InvalidOperationException after a
  // refresh that stored a null document.
  void ConfigureLoginOption(LoginOption& option) override;

  // Closes the backend connection, then releases the provider's services.
  async::Task<void> DisposeAsync();

 private:
  std::shared_ptr<ILogger> logger_;
  std::shared_ptr<backend::AppSettingManager> app_setting_manager_;
  std::shared_ptr<backend::AccountManager> account_manager_;
  std::shared_ptr<backend::ResourceManager> resource_manager_;
  std::shared_ptr<backend::MaintenanceNoticeManager> maintenance_notice_manager_;
  std::shared_ptr<core::ServiceProvider> services_;
};

}  // namespace bc::backend
