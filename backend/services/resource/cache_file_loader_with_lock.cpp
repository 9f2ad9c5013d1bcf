#include <memory>
#include <utility>

#include "backend/services/resource/resource_manager.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace {

// Locals go in reverse order when the consumer stops early: the inner
// sequence is released first, then the read scope.
async::AsyncGenerator<ResourceLoader::LoadedFile> LoadUnderReadScope(std::shared_ptr<AsyncReaderWriterLock> lock,
                                                                     std::shared_ptr<const ResourceLoader> inner) {
  auto entering = lock->EnterReadScopeAsync();
  const std::unique_ptr<AsyncReaderWriterLock::Scope> scope = co_await entering;
  if (scope == nullptr) throw core::OperationCanceledException("resource locking fail");
  auto files = inner->LoadAsync();
  for (;;) {
    auto step = files.MoveNextAsync();
    const bool more = co_await step;
    if (!more) break;
    // A named value: GCC 12 destroys a braced temporary of a co_yield twice.
    ResourceLoader::LoadedFile file = files.Current();
    co_yield std::move(file);
  }
}

}  // namespace

async::AsyncGenerator<ResourceLoader::LoadedFile> ResourceManager::CacheFileLoaderWithLock::LoadAsync() const {
  return LoadUnderReadScope(lock_, inner_);
}

}  // namespace bc::backend
