#include "backend/services/app/nimbrel_application_builder.h"

#include <utility>

#include "backend/services/io/engine_file_system_helper.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"

namespace bc::backend {

NimbrelApplication::Builder::Builder() { OverrideAppVersion(engine::Application::Version()); }

NimbrelApplication::Builder& NimbrelApplication::Builder::SetLogger(LoggerFactoryFunction loggerFactory) {
  if (!loggerFactory) throw core::ArgumentNullException::ForParameter("loggerFactory");
  logger_factory_ = std::move(loggerFactory);
  return *this;
}

NimbrelApplication::Builder& NimbrelApplication::Builder::OverrideAppVersion(std::string_view version) {
  return OverrideAppVersion(core::Version::Parse(version));
}

NimbrelApplication::Builder& NimbrelApplication::Builder::OverrideAppVersion(core::Version version) {
  version_ = version;
  return *this;
}

NimbrelApplication::Builder& NimbrelApplication::Builder::BuildAccountManager(const AccountManagerFactory& build) {
  AccountManagerBuilder accountManagerBuilder;
  account_manager_ = build(accountManagerBuilder);
  return *this;
}

async::Task<void> NimbrelApplication::Builder::PreBuildAsync() {
  if (!version_) throw core::ArgumentNullException::ForParameter("Version");
  if (account_manager_ == nullptr) {
    throw core::ArgumentNullException("missing 'BuildAccountManager' (Parameter 'AccountManager')");
  }
  ConfigureServices(&RegisterFileSystemHelperAsync);
  ConfigureApp(&RefreshSettingsAsync);
  return AppBuilder::PreBuildAsync();
}

std::shared_ptr<NimbrelApplication> NimbrelApplication::Builder::CreateInstance() {
  return std::make_shared<NimbrelApplication>(*this);
}

async::Task<void> NimbrelApplication::Builder::RegisterFileSystemHelperAsync(core::ServiceCollection& services,
                                                                             Builder&) {
  auto getting = EngineFileSystemHelper::GetAsync();
  std::shared_ptr<EngineFileSystemHelper> helper = co_await getting;
  services.AddSingleton<EngineFileSystemHelper>(std::move(helper));
}

async::Task<void> NimbrelApplication::Builder::RefreshSettingsAsync(NimbrelApplication& app) {
  auto refreshing = app.AppSettingManager()->RefreshAsync();
  co_await refreshing;
}

}  // namespace bc::backend
