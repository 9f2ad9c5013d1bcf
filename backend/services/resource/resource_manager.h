#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "backend/core/common/async_reader_writer_lock.h"
#include "backend/core/log/logger.h"
#include "backend/services/resource/download_confirm_handler.h"
#include "backend/services/resource/download_context.h"
#include "backend/services/resource/download_progress.h"
#include "backend/services/resource/load_target.h"
#include "backend/services/resource/resource_loader.h"
#include "backend/services/settings/app_setting_manager.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/sdk/cloud/cloud_storage.h"

namespace bc::backend {

// Brings the device's cache of resource archives in line with the
// application settings and hands out one loader per category. One per
// application; made shared, so a running download keeps it alive.
class ResourceManager : public std::enable_shared_from_this<ResourceManager> {
 public:
  class DownloadContextBuilder;
  class CacheFileLoaderWithLock;
  // Category to the loader over its cache.
  using LoaderMap = std::map<std::string, std::shared_ptr<CacheFileLoaderWithLock>>;

  // The logger is the child "ResourceManager" of the application's; the
  // project id and the bucket come from the cloud SDK's default app, once.
  ResourceManager(const std::shared_ptr<const ILogger>& applicationLogger,
                  std::shared_ptr<backend::AppSettingManager> appSettingManager);

  const std::shared_ptr<ILogger>& Logger() const { return logger_; }
  const std::shared_ptr<backend::AppSettingManager>& AppSettingManager() const { return app_setting_manager_; }
  const std::string& ProjectId() const { return project_id_; }
  const sdk::cloud::CloudStorage& FileStorage() const { return file_storage_; }

  // A new request named "Member(file:line)" after the caller.
  DownloadContextBuilder ReadyDownload(std::source_location caller = std::source_location::current());

  // "{0}({1}:{2})" of the bare member name, the file name and the line.
  static std::string MakeContextName(std::string_view functionName, std::string_view filePath, std::uint_least32_t line);

  // The cache layout under the persistent data path, which the first
  // download request reads (InvalidOperationException before that).
  static std::string DefaultCacheDir();
  static std::string CacheDir() { return DefaultCacheDir(); }
  static std::string DefaultExtractDir();
  static std::string GetCacheFilePath(const LoadTarget& target);
  static std::string GetExtractHistoryFilePath(std::string_view category);
  // The category's process-wide lock, made on the first request.
  static std::shared_ptr<AsyncReaderWriterLock> GetCacheFileLock(const std::string& category);

  // The target's cache file, its entries deciphered.
  std::shared_ptr<const ResourceLoader> GetCacheFileLoader(const LoadTarget& target) const;

 private:
  friend class DownloadContextBuilder;

  // The run of one context, on worker threads.
  static async::Task<LoaderMap> RunAsync(std::shared_ptr<ResourceManager> owner,
                                         std::shared_ptr<DownloadContextInternal> context);
  static async::Task<void> DownloadEach(std::shared_ptr<ResourceManager> owner,
                                        std::shared_ptr<DownloadContextInternal> context, LoadTarget target);

  std::shared_ptr<ILogger> logger_;
  std::shared_ptr<backend::AppSettingManager> app_setting_manager_;
  std::string project_id_;
  sdk::cloud::CloudStorage file_storage_;
};

// One download request; every setter returns the builder.
class ResourceManager::DownloadContextBuilder {
 public:
  DownloadContextBuilder(std::shared_ptr<ResourceManager> owner, std::string name)
      : owner_(std::move(owner)), name_(std::move(name)) {}

  // A blank category is "not allowed empty"; a second one of the same name
  // is the map's duplicate-key error.
  DownloadContextBuilder& ForCategory(const std::string& category);
  // Stops at the first refused element; earlier ones stay added.
  template <typename Range>
  DownloadContextBuilder& ForCategories(const Range& categories) {
    for (const auto& category : categories) ForCategory(std::string(category));
    return *this;
  }
  DownloadContextBuilder& ForCategoryWithExtract(const std::string& category,
                                                 GetExtractDirectoryDelegate getExtractDirectoryDelegate);
  template <typename Range>
  DownloadContextBuilder& ForCategoriesWithExtract(const Range& categories,
                                                   const GetExtractDirectoryDelegate& getExtractDirectoryDelegate) {
    for (const auto& category : categories) ForCategoryWithExtract(std::string(category), getExtractDirectoryDelegate);
    return *this;
  }
  DownloadContextBuilder& UseContextName(std::string name);
  DownloadContextBuilder& UseCustomObject(std::any obj);
  DownloadContextBuilder& UseDownloadConfirm(std::shared_ptr<const DownloadConfirmHandler> handler);
  DownloadContextBuilder& OnDownloadProgress(DownloadProgressDelegate handler);
  DownloadContextBuilder& WithCancellationToken(async::CancellationToken cancellationToken);

  // Checks the request, then downloads what is stale; one loader per
  // requested category. Every refusal of the request comes before any file
  // is touched. Each start reads the settings anew.
  async::Task<LoaderMap> StartAsync();

  const std::shared_ptr<ResourceManager>& Owner() const { return owner_; }
  // An empty delegate: no extraction.
  const std::map<std::string, GetExtractDirectoryDelegate>& Categories() const { return categories_; }
  const std::string& Name() const { return name_; }
  const std::any& CustomObject() const { return custom_object_; }
  const std::shared_ptr<const DownloadConfirmHandler>& ConfirmHandler() const { return confirm_handler_; }
  const DownloadProgressDelegate& ProgressDelegate() const { return progress_delegate_; }
  const async::CancellationToken& CancellationToken() const { return cancellation_token_; }
  // Filled by StartAsync.
  const std::vector<LoadTarget>& Targets() const { return *targets_; }

 private:
  static async::Task<LoaderMap> StartCopyAsync(DownloadContextBuilder request);
  void Add(const std::string& category, GetExtractDirectoryDelegate getExtractDirectoryDelegate);
  // Steps before the persistent data path is needed.
  std::shared_ptr<const AppVersionState> ValidateRequest() const;
  std::vector<LoadTarget> ResolveTargets(const AppVersionState& state, const std::string& persistentDataPath) const;

  std::shared_ptr<ResourceManager> owner_;
  std::map<std::string, GetExtractDirectoryDelegate> categories_;
  std::string name_;
  std::any custom_object_;
  std::shared_ptr<const DownloadConfirmHandler> confirm_handler_;
  DownloadProgressDelegate progress_delegate_;
  async::CancellationToken cancellation_token_;
  // Shared with the copy a start runs on.
  std::shared_ptr<std::vector<LoadTarget>> targets_ = std::make_shared<std::vector<LoadTarget>>();
};

// A category's loader that holds the category's read lock for the whole of
// each enumeration, so no download of the category runs under a reader.
class ResourceManager::CacheFileLoaderWithLock final : public ResourceLoader {
 public:
  CacheFileLoaderWithLock(std::shared_ptr<AsyncReaderWriterLock> lock, std::shared_ptr<const ResourceLoader> inner)
      : lock_(std::move(lock)), inner_(std::move(inner)) {}

  const std::shared_ptr<const ResourceLoader>& Inner() const { return inner_; }

  // Fails with OperationCanceledException "resource locking fail" when the
  // lock grants no scope. Stopping early releases the lock at once.
  async::AsyncGenerator<LoadedFile> LoadAsync() const override;

 private:
  std::shared_ptr<AsyncReaderWriterLock> lock_;
  std::shared_ptr<const ResourceLoader> inner_;
};

}  // namespace bc::backend
