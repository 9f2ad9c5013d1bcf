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

// The part before the bracket that closes `text` (which ends with `close`)
// is opened by its match, nested pairs skipped.
std::string_view BeforeTrailingPair(std::string_view text, char open, char close) {
  int depth = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == close) ++depth;
    if (text[i] == open && --depth == 0) return text.substr(0, i);
  }
  return text;
}

// The member name alone: compilers give the whole signature
// ("void ns::(anonymous namespace)::Gate::Check(int) const") or the bare name.
std::string_view BareMemberName(std::string_view function) {
  if (const auto with = function.find(" [with "); with != std::string_view::npos) function = function.substr(0, with);
  if (const auto close = function.rfind(')'); close != std::string_view::npos) {
    function = BeforeTrailingPair(function.substr(0, close + 1), '(', ')');
  }
  if (function.ends_with('>')) function = BeforeTrailingPair(function, '<', '>');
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
