#include "backend/services/app/nimbrel_application.h"

#include <exception>
#include <optional>
#include <utility>

#include "backend/core/log/nim_log.h"
#include "backend/services/app/nimbrel_application_builder.h"
#include "platform/async/task_completion_source.h"

namespace bc::backend {

namespace {

// The provider reports the end of its release through a callback.
async::Task<void> DisposeProviderAsync(core::ServiceProvider& provider) {
  async::TaskCompletionSource<void> done;
  provider.DisposeAsync([done](std::exception_ptr error) {
    if (error) {
      done.TrySetException(std::move(error));
    } else {
      done.TrySetResult();
    }
  });
  return done.GetTask();
}

}  // namespace

NimbrelApplication::NimbrelApplication(Builder& builder) {
  core::ServiceCollection& services = builder.Services();
  // Not owned: the provider lives inside the application.
  services.AddSingleton<NimbrelApplication>(std::shared_ptr<NimbrelApplication>(std::shared_ptr<void>(), this));

  if (builder.LoggerFactory()) logger_ = builder.LoggerFactory()();
  if (logger_ == nullptr) logger_ = NimLog::Root()->CreateChild("NimbrelApplication", std::nullopt);
  services.AddSingleton<ILogger>(logger_);

  app_setting_manager_ = std::make_shared<backend::AppSettingManager>(logger_, builder.Version());
  services.AddSingleton<backend::AppSettingManager>(app_setting_manager_);

  account_manager_ = builder.AccountManager();
  services.AddSingleton<backend::AccountManager>(account_manager_);

  resource_manager_ = std::make_shared<backend::ResourceManager>(logger_, app_setting_manager_);
  services.AddSingleton<backend::ResourceManager>(resource_manager_);

  maintenance_notice_manager_ = std::make_shared<backend::MaintenanceNoticeManager>(app_setting_manager_);
  services.AddSingleton<backend::MaintenanceNoticeManager>(maintenance_notice_manager_);

  // Always the manager's one client; sharing the manager keeps it alive.
  services.AddTransient<IRpcGetter>([manager = account_manager_](core::ServiceProvider&) {
    return std::shared_ptr<IRpcGetter>(manager, &manager->RpcGetter());
  });

  services_ = services.BuildServiceProvider();
  account_manager_->OnInitializedFromApp(*this);
}

NimbrelApplication::~NimbrelApplication() {
  if (account_manager_ != nullptr) account_manager_->OnReleasedFromApp(*this);
}

void NimbrelApplication::ConfigureLoginOption(LoginOption& option) {
  option.AppVersion = app_setting_manager_->AppVersion();
  const auto state = app_setting_manager_->GetCurrentAppVersionState();
  option.AppVersionState = state ? std::optional<backend::AppVersionState>(*state) : std::nullopt;
}

async::Task<void> NimbrelApplication::DisposeAsync() {
  std::shared_ptr<core::ServiceProvider> services = services_;
  async::Task<void> closing = account_manager_->CloseAsync();
  co_await closing;
  async::Task<void> disposing = DisposeProviderAsync(*services);
  co_await disposing;
}

}  // namespace bc::backend
