#include "backend/services/resource/cache_file_handler.h"

#include "backend/services/resource/download_context.h"
#include "backend/services/resource/resource_manager.h"
#include "platform/core/errors.h"

namespace bc::backend {

std::shared_ptr<const DownloadContextInternal> CacheFileHandler::Context() const {
  auto context = context_.lock();
  if (context == nullptr) throw core::InvalidOperationException("the download this cache handler served has ended");
  return context;
}

async::Task<bool> CacheFileHandler::Default::IsRequiredDownload(const LoadTarget& target) {
  // Copied before the first suspension: the caller's target need not outlive it.
  const std::int64_t size = target.Size;
  const std::string hash = target.Hash.value_or("");
  auto reading = ResourceLoader::GetCachedFileInfoAsync(ResourceManager::GetCacheFilePath(target));
  const ResourceLoader::CachedFileInfo info = co_await reading;
  // The version is in the file name: a new version finds no file.
  co_return info.Size != size || info.Hash != hash;
}

async::Task<void> CacheFileHandler::Default::OnDownloaded(const LoadTarget&) { return async::CompletedTask(); }

std::shared_ptr<const ResourceLoader> CacheFileHandler::Default::MakeResourceLoader(const LoadTarget& target) {
  return Context()->Owner()->GetCacheFileLoader(target);
}

}  // namespace bc::backend
