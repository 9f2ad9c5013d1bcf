#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "backend/services/io/engine_file_system_helper.h"
#include "backend/services/resource/resource_manager.h"
#include "backend/services/settings/app_setting_extensions.h"
#include "platform/core/composite_format.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace {

namespace fs = std::filesystem;
using Builder = ResourceManager::DownloadContextBuilder;

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

core::ArgumentException ArgumentError(std::string_view message, std::string_view parameter) {
  return core::ArgumentException(std::string(message) + " (Parameter '" + std::string(parameter) + "')");
}

// A category names a folder of the cache that a download deletes whole: a
// name that is a path would point that deletion somewhere else.
bool IsPathLike(std::string_view category) {
  return category == "." || category == ".." || category.find_first_of("/\\") != std::string_view::npos ||
         category.find('\0') != std::string_view::npos;
}

std::string WithForwardSlashes(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// The path's names after normalising, without the empty name a trailing
// separator leaves.
std::vector<fs::path> NamesOf(const std::string& path) {
  std::vector<fs::path> names;
  for (const auto& name : fs::path(WithForwardSlashes(path)).lexically_normal()) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

// Strictly below the root, compared by whole names: "/data/appX" is not
// under "/data/app", and the root itself (which the extraction would delete
// whole) is not under it either.
bool IsStrictlyUnder(const std::vector<fs::path>& names, const std::vector<fs::path>& root) {
  return names.size() > root.size() && std::equal(root.begin(), root.end(), names.begin()) &&
         std::none_of(names.begin(), names.end(), [](const fs::path& name) { return name == ".."; });
}

// One directory equal to or inside the other, by whole names: deleting
// either before unpacking would take the other's files with it.
bool Overlap(const std::vector<fs::path>& a, const std::vector<fs::path>& b) {
  const auto common = std::min(a.size(), b.size());
  return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin());
}

// The extraction deletes the directory as given, not its normal form: a ".."
// after a link would reach another place than the one checked.
bool ClimbsInRawText(const std::string& dir) {
  const fs::path raw(WithForwardSlashes(dir));
  return std::any_of(raw.begin(), raw.end(), [](const fs::path& name) { return name == ".."; });
}

}  // namespace

void Builder::Add(const std::string& category, GetExtractDirectoryDelegate getExtractDirectoryDelegate) {
  if (IsBlank(category)) throw ArgumentError("not allowed empty", "category");
  if (IsPathLike(category)) throw ArgumentError("not allowed path characters", "category");
  if (!categories_.emplace(category, std::move(getExtractDirectoryDelegate)).second) {
    throw core::ArgumentException("An item with the same key has already been added. Key: " + category);
  }
}

Builder& Builder::ForCategory(const std::string& category) {
  Add(category, {});
  return *this;
}

Builder& Builder::ForCategoryWithExtract(const std::string& category,
                                         GetExtractDirectoryDelegate getExtractDirectoryDelegate) {
  if (IsBlank(category)) throw ArgumentError("not allowed empty", "category");
  if (!getExtractDirectoryDelegate) throw core::ArgumentNullException::ForParameter("getExtractDirectoryDelegate");
  Add(category, std::move(getExtractDirectoryDelegate));
  return *this;
}

Builder& Builder::UseContextName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Builder& Builder::UseCustomObject(std::any obj) {
  custom_object_ = std::move(obj);
  return *this;
}

Builder& Builder::UseDownloadConfirm(std::shared_ptr<const DownloadConfirmHandler> handler) {
  confirm_handler_ = std::move(handler);
  return *this;
}

Builder& Builder::OnDownloadProgress(DownloadProgressDelegate handler) {
  progress_delegate_ = std::move(handler);
  return *this;
}

Builder& Builder::WithCancellationToken(async::CancellationToken cancellationToken) {
  cancellation_token_ = std::move(cancellationToken);
  return *this;
}

std::shared_ptr<const AppVersionState> Builder::ValidateRequest() const {
  if (confirm_handler_) DownloadContextInternal::ValidateDownloadConfirmHandler(*confirm_handler_);
  const auto& settings = owner_->AppSettingManager();
  auto state = settings->GetCurrentAppVersionState();
  if (state == nullptr) {
    throw core::InvalidOperationException(
        core::CompositeFormatOf("current AppVersionState ({0}) not found", settings->AppVersion().ToString()));
  }
  if (categories_.empty()) throw ArgumentError("not allowed empty", "Categories");
  return state;
}

std::vector<LoadTarget> Builder::ResolveTargets(const AppVersionState& state,
                                                const std::string& persistentDataPath) const {
  const auto root = NamesOf(persistentDataPath);
  const auto cache = NamesOf(ResourceManager::CacheDir());
  std::vector<std::vector<fs::path>> directories;
  std::vector<LoadTarget> targets;
  // The map is in ascending order of category.
  for (const auto& [category, getExtractDirectory] : categories_) {
    const ResourceVersionState* version = AppSettingExtensions::GetResourceVersion(&state, category);
    if (version == nullptr) throw ArgumentError("version not found", category);
    std::optional<std::string> dir;
    if (getExtractDirectory) {
      dir = getExtractDirectory(category);
      const auto names = NamesOf(*dir);
      if (IsBlank(*dir) || ClimbsInRawText(*dir) || !IsStrictlyUnder(names, root) || Overlap(names, cache)) {
        throw ArgumentError("The directory to extract must be under 'persistentDataPath'", category);
      }
      const auto overlapping = [&names](const std::vector<fs::path>& other) { return Overlap(names, other); };
      if (std::any_of(directories.begin(), directories.end(), overlapping)) {
        throw ArgumentError("duplicate directory '" + *dir + "'", category);
      }
      directories.push_back(names);
    }
    LoadTarget target;
    target.Version = version->Version;
    target.Size = version->Size;
    target.Hash = version->Hash;
    target.Category = category;
    target.ExtractDir = std::move(dir);
    targets.push_back(std::move(target));
  }
  return targets;
}

async::Task<ResourceManager::LoaderMap> Builder::StartAsync() { return StartCopyAsync(*this); }

// A copy of the request, so a builder dropped while the run goes on is no
// matter; the targets go to the slot the copy shares with the original.
async::Task<ResourceManager::LoaderMap> Builder::StartCopyAsync(Builder request) {
  const auto state = request.ValidateRequest();
  auto paths = EngineFileSystemHelper::GetAsync();
  const std::shared_ptr<EngineFileSystemHelper> helper = co_await paths;
  *request.targets_ = request.ResolveTargets(*state, helper->PersistentDataPath().string());
  auto context = DownloadContextInternal::Create({.Owner = request.owner_.get(),
                                                  .Name = request.name_,
                                                  .CustomObject = request.custom_object_,
                                                  .Targets = *request.targets_,
                                                  .ConfirmHandler = request.confirm_handler_,
                                                  .ProgressDelegate = request.progress_delegate_,
                                                  .CancellationToken = request.cancellation_token_});
  auto running = ResourceManager::RunAsync(request.owner_, std::move(context));
  co_return co_await running;
}

}  // namespace bc::backend
