#include <exception>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <boost/url/url.hpp>

#include "backend/core/connection/run_on_main_thread.h"
#include "backend/core/log/logger_scope.h"
#include "backend/services/resource/cache_file_handler.h"
#include "backend/services/resource/deploy_config.h"
#include "backend/services/resource/download_fail_exception.h"
#include "backend/services/resource/resource_manager.h"
#include "platform/async/switch_to.h"
#include "platform/async/thread_pool.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace {

namespace fs = std::filesystem;
using Scope = std::unique_ptr<AsyncReaderWriterLock::Scope>;

// A lock without a time limit gives no scope only for the token.
[[noreturn]] void ThrowNotEntered(const async::CancellationToken& token) {
  token.ThrowIfCancellationRequested();
  throw core::OperationCanceledException("The operation was canceled.");
}

// "file://" and the escaped absolute path (a space becomes %20).
std::string FileUriOf(const std::string& path) {
  boost::urls::url url;
  url.set_path(path);
  return "file://" + std::string(url.encoded_path());
}

std::shared_ptr<CacheFileHandler> HandlerFor(const LoadTarget& target,
                                             const std::shared_ptr<DownloadContextInternal>& context) {
  if (target.ExtractDir) return std::make_shared<CacheFileHandler::Extractor>(context, *target.ExtractDir);
  return std::make_shared<CacheFileHandler::Default>(context);
}

async::Task<bool> CheckTarget(LoadTarget target, async::CancellationToken token) {
  co_await async::SwitchTo(async::ThreadPool::Shared());
  const auto lock = ResourceManager::GetCacheFileLock(target.Category);
  auto entering = lock->EnterReadScopeAsync(std::nullopt, token);
  const Scope scope = co_await entering;
  if (scope == nullptr) ThrowNotEntered(token);
  token.ThrowIfCancellationRequested();
  auto asking = target.CacheFileHandler->IsRequiredDownload(target);
  co_return co_await asking;
}

// The settings name the archive's size and hash, and CBC deciphering would not
// notice a damaged or substituted file: a download that does not match is
// deleted and fails now rather than being handed to the caller.
async::Task<void> VerifyDownloaded(std::string filePath, LoadTarget target) {
  auto reading = ResourceLoader::GetCachedFileInfoAsync(filePath);
  const ResourceLoader::CachedFileInfo info = co_await reading;
  if (info.Size == target.Size && target.Hash && info.Hash == *target.Hash) co_return;
  std::error_code ignored;
  fs::remove(filePath, ignored);
  // Without a hash the archive cannot be checked, which is the settings' fault, not the transfer's.
  if (!target.Hash) throw core::IOException("the settings name no hash for '" + target.Category + "'");
  throw core::IOException("the downloaded archive of '" + target.Category + "' (" + std::to_string(info.Size) +
                          " bytes) does not match the size and hash of the settings");
}

// Waits for every task and gives the first failure in list order, if any.
template <typename T>
async::Task<std::vector<std::optional<T>>> JoinAll(std::vector<async::Task<T>> tasks, std::exception_ptr* failure) {
  std::vector<std::optional<T>> values;
  for (const auto& task : tasks) {
    try {
      values.emplace_back(co_await task);
    } catch (...) {
      values.emplace_back();
      if (!*failure) *failure = std::current_exception();
    }
  }
  co_return values;
}

async::Task<void> DownloadUnderWriteScope(std::shared_ptr<ResourceManager> owner,
                                          std::shared_ptr<DownloadContextInternal> context, LoadTarget target) {
  const std::string filePath = ResourceManager::GetCacheFilePath(target);
  const auto reference = owner->FileStorage().Reference(ResourceCommon::GetRemotePath(target.Category, target.Version));
  const async::CancellationToken token = context->CancellationToken();

  const auto lock = ResourceManager::GetCacheFileLock(target.Category);
  auto entering = lock->EnterWriteScopeAsync(std::nullopt, token);
  const Scope scope = co_await entering;
  if (scope == nullptr) ThrowNotEntered(token);
  token.ThrowIfCancellationRequested();

  // Every cached version of the category goes.
  const fs::path folder = fs::path(filePath).parent_path();
  fs::remove_all(folder);
  fs::create_directories(folder);

  const std::string destination = FileUriOf(filePath);
  LoggerScope::Current()->InternalDebug("download `" + destination + "`");
  sdk::cloud::StorageProgress progress;
  if (context->ProgressDelegate()) progress = ProgressHandler(target, context->ProgressDelegate());
  auto start = [reference, destination, progress, token] { return reference.GetFileAsync(destination, progress, token); };
  auto downloading = RunOnMainThreadContext(std::move(start));
  co_await downloading;

  if (!fs::exists(filePath)) {
    throw core::FileNotFoundException("download fail. URI:`" + destination + "` (no file at '" + filePath + "')");
  }
  auto verifying = VerifyDownloaded(filePath, target);
  co_await verifying;
  auto finishing = target.CacheFileHandler->OnDownloaded(target);
  co_await finishing;
}

}  // namespace

async::Task<void> ResourceManager::DownloadEach(std::shared_ptr<ResourceManager> owner,
                                                std::shared_ptr<DownloadContextInternal> context, LoadTarget target) {
  co_await async::SwitchTo(async::ThreadPool::Shared());
  std::exception_ptr failure;
  try {
    auto downloading = DownloadUnderWriteScope(std::move(owner), std::move(context), target);
    co_await downloading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw DownloadFailException(target, failure);
}

async::Task<ResourceManager::LoaderMap> ResourceManager::RunAsync(std::shared_ptr<ResourceManager> owner,
                                                                  std::shared_ptr<DownloadContextInternal> context) {
  co_await async::SwitchTo(async::ThreadPool::Shared());
  const core::Json parameters = {{"Name", context->Name()},
                                 {"StartedAt", context->StartedAt().ToRoundTripString()},
                                 {"Targets", context->Targets()}};
  const LoggerScope scope = LoggerScope::Create(owner->Logger()->CreateChild("DownloadContext", parameters), std::nullopt);
  const async::CancellationToken token = context->CancellationToken();

  std::vector<LoadTarget> targets = context->Targets();
  std::vector<async::Task<bool>> checks;
  for (LoadTarget& target : targets) {
    target.CacheFileHandler = HandlerFor(target, context);
    checks.push_back(CheckTarget(target, token));
  }
  std::exception_ptr failure;
  auto checking = JoinAll(std::move(checks), &failure);
  const std::vector<std::optional<bool>> needs = co_await checking;
  if (failure) std::rethrow_exception(failure);

  std::vector<LoadTarget> downloadTargets;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (*needs[i]) downloadTargets.push_back(targets[i]);
  }
  if (!downloadTargets.empty()) {
    auto confirming = context->Confirm(downloadTargets);
    co_await confirming;
    token.ThrowIfCancellationRequested();
    std::vector<async::Task<void>> downloads;
    for (const LoadTarget& target : downloadTargets) downloads.push_back(DownloadEach(owner, context, target));
    for (const auto& download : downloads) {
      try {
        co_await download;
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
  }

  LoaderMap loaders;
  for (const LoadTarget& target : targets) {
    loaders.emplace(target.Category, std::make_shared<CacheFileLoaderWithLock>(
                                         GetCacheFileLock(target.Category),
                                         target.CacheFileHandler->MakeResourceLoader(target)));
  }
  co_return loaders;
}

}  // namespace bc::backend
