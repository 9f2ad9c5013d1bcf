#include "backend/services/resource/resource_manager.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "backend/services/resource/deploy_config.h"
#include "platform/core/composite_format.h"
#include "platform/sdk/cloud/cloud_functions.h"

namespace bc::backend {

namespace {

std::string ProjectIdOfDefaultApp() { return sdk::cloud::CloudApp::DefaultInstance().ProjectId(); }

// The member name alone: compilers give the whole signature
// ("void ns::Gate::Check(int)") or already the bare name.
std::string_view BareMemberName(std::string_view function) {
  if (const auto open = function.find('('); open != std::string_view::npos) function = function.substr(0, open);
  if (const auto scope = function.rfind("::"); scope != std::string_view::npos) function = function.substr(scope + 2);
  if (const auto space = function.rfind(' '); space != std::string_view::npos) function = function.substr(space + 1);
  return function;
}

}  // namespace

ResourceManager::ResourceManager(const std::shared_ptr<const ILogger>& applicationLogger,
                                 std::shared_ptr<backend::AppSettingManager> appSettingManager)
    : logger_(applicationLogger->CreateChild("ResourceManager", std::nullopt)),
      app_setting_manager_(std::move(appSettingManager)),
      project_id_(ProjectIdOfDefaultApp()),
      file_storage_(sdk::cloud::CloudApp::DefaultInstance().Storage(ResourceCommon::GetBucketUrl(project_id_))) {}

std::string ResourceManager::MakeContextName(std::string_view functionName, std::string_view filePath,
                                             std::uint_least32_t line) {
  const std::string file = std::filesystem::path(filePath).filename().string();
  return core::CompositeFormatOf("{0}({1}:{2})", BareMemberName(functionName), file, line);
}

ResourceManager::DownloadContextBuilder ResourceManager::ReadyDownload(std::source_location caller) {
  return DownloadContextBuilder(shared_from_this(),
                                MakeContextName(caller.function_name(), caller.file_name(), caller.line()));
}

std::shared_ptr<const ResourceLoader> ResourceManager::GetCacheFileLoader(const LoadTarget& target) const {
  return std::make_shared<ResourceLoader::FromNimbrelResourceFile>(project_id_, GetCacheFilePath(target),
                                                                   target.Version, true);
}

}  // namespace bc::backend
