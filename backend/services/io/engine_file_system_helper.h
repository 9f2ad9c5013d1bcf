#pragma once

#include <filesystem>
#include <memory>

#include "platform/async/task.h"

namespace bc::backend {

// The engine's folders of the app, read once, on the main thread.
class EngineFileSystemHelper {
 public:
  // The one instance: the first call makes it on the main thread (inline
  // when called there or before start-up captured it); every call returns
  // the same task.
  static async::Task<std::shared_ptr<EngineFileSystemHelper>> GetAsync();

  // Where the app may write.
  const std::filesystem::path& PersistentDataPath() const noexcept { return persistent_data_path_; }
  // The app's installed data.
  const std::filesystem::path& DataPath() const noexcept { return data_path_; }

 private:
  EngineFileSystemHelper();

  std::filesystem::path persistent_data_path_;
  std::filesystem::path data_path_;
};

}  // namespace bc::backend
