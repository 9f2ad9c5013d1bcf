#pragma once

#include <filesystem>
#include <optional>

#include "platform/async/task.h"
#include "platform/core/date_time.h"
#include "support/ban_word/bin_utils.h"

namespace bc::support::ban_word {

// The shared word list as last fetched: the time of the last successful check
// with the endpoint, then the ban-word body. The file lives across runs.
class CommonWordCache {
 public:
  static constexpr const char* FileName = "Velmora.BanWordCache.bin";

  struct Model {
    core::DateTime LastUpdatedAt = core::DateTime::UnixEpoch();
    Bytes Body;

    // The first 20 bytes of the body; empty for an empty body.
    ByteView Hash() const;
  };

  // The file in the application's persistent data directory.
  CommonWordCache();
  explicit CommonWordCache(std::filesystem::path file_path);

  const std::filesystem::path& FilePath() const { return file_path_; }

  // None when there is no file or it is shorter than 9 bytes. A time stamp
  // outside the calendar's range, or a file too large to be a body, raises
  // FormatException.
  async::Task<std::optional<Model>> LoadAsync() const;
  // Replaces the file as a whole: written beside it, then renamed over it, so
  // a failed write never leaves half a cache.
  async::Task<void> SaveAsync(Model model) const;
  // Removes the file; a missing file is fine.
  void Delete() const noexcept;

  std::optional<Model> Load() const;
  void Save(const Model& model) const;

 private:
  std::filesystem::path file_path_;
};

}  // namespace bc::support::ban_word
