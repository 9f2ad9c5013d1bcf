#include <filesystem>
#include <map>
#include <mutex>

#include "backend/services/io/engine_file_system_helper.h"
#include "backend/services/resource/resource_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::backend {

namespace {

namespace fs = std::filesystem;

// Captured by the first download request (the helper's one task), so every
// path below is made from the same value.
fs::path PersistentDataPath() {
  auto helper = EngineFileSystemHelper::GetAsync();
  if (!helper.IsCompletedSuccessfully()) {
    throw core::InvalidOperationException("the persistent data path is not known yet");
  }
  return helper.Result()->PersistentDataPath();
}

struct LockMap {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<AsyncReaderWriterLock>, std::less<>> locks;
};

// Shared by every manager of the process; a loader holds its lock, so one
// handed out before a reset keeps working.
LockMap& Locks() {
  static LockMap map;
  static const core::StaticReset reset{"backend::ResourceManager::CacheFileLocks", [] {
                                         std::lock_guard lock(map.mutex);
                                         map.locks.clear();
                                       }};
  return map;
}

}  // namespace

std::string ResourceManager::DefaultCacheDir() { return (PersistentDataPath() / "NimbrelResourceCache").string(); }

std::string ResourceManager::DefaultExtractDir() { return (fs::path(CacheDir()) / "cachefiles.extracted").string(); }

std::string ResourceManager::GetCacheFilePath(const LoadTarget& target) {
  return (fs::path(CacheDir()) / "cachefiles.default" / target.Category /
          core::CompositeFormatOf("{0}.bin", target.Version))
      .string();
}

std::string ResourceManager::GetExtractHistoryFilePath(std::string_view category) {
  std::string name = ".history.";
  name += category;
  name += ".json";
  return (fs::path(DefaultExtractDir()) / name).string();
}

std::shared_ptr<AsyncReaderWriterLock> ResourceManager::GetCacheFileLock(const std::string& category) {
  auto& map = Locks();
  std::lock_guard lock(map.mutex);
  auto& slot = map.locks[category];
  if (slot == nullptr) slot = std::make_shared<AsyncReaderWriterLock>();
  return slot;
}

}  // namespace bc::backend
